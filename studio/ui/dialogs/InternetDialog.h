#pragma once

#include <QDialog>

class QComboBox;

namespace tesk {

class DialogHistories;
class InternetAction;

// "Internet Action": the URL (offered from the URL history) and the target frame.
class InternetDialog : public QDialog {
    Q_OBJECT

public:
    InternetDialog(const InternetAction& action, DialogHistories& histories, QWidget* parent = nullptr);

    void apply(InternetAction& action) const;

    QComboBox* urlField() const { return m_url; }
    QComboBox* targetField() const { return m_target; }

    void accept() override;

private:
    DialogHistories& m_histories;
    QComboBox* m_url;
    QComboBox* m_target;
};

}  // namespace tesk

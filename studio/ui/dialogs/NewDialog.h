#pragma once

#include <QDialog>

class QRadioButton;

namespace tesk {

// "New": a new project, blank or built by the wizard at once.
class NewDialog : public QDialog {
    Q_OBJECT

public:
    explicit NewDialog(QWidget* parent = nullptr);

    bool createWithWizard() const;
    QRadioButton* wizardChoice() const { return m_wizard; }
    QRadioButton* blankChoice() const { return m_blank; }

private:
    QRadioButton* m_wizard;
    QRadioButton* m_blank;
};

}  // namespace tesk

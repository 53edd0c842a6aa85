#pragma once

#include <QDialog>

#include <functional>
#include <string>

class QLineEdit;

namespace tesk {

// "Name": the name by which the project addresses an inserted object. OK asks
// nameAccepted (which explains a refusal itself) and stays open when it refuses.
// Closing the dialog otherwise (Escape, the window's close button) takes the
// proposal, which must pass the same check: no two objects may share a name.
class NameDialog : public QDialog {
    Q_OBJECT

public:
    using NameCheck = std::function<bool(const std::string& name)>;

    NameDialog(const std::string& proposal, NameCheck nameAccepted, QWidget* parent = nullptr);

    std::string name() const;
    QLineEdit* nameField() const { return m_name; }

    void accept() override;
    void reject() override;

private:
    std::string m_proposal;
    NameCheck m_nameAccepted;
    QLineEdit* m_name;
};

}  // namespace tesk

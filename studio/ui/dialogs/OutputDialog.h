#pragma once

#include <QDialog>

#include <memory>

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tesk {

class EmbeddedExpressionMenu;
class OutputAction;
class RememberedSelection;

// "Output": the text, with embedded expressions offered by the ">" menu, and
// where it goes: status line, console or a popup box.
class OutputDialog : public QDialog {
    Q_OBJECT

public:
    explicit OutputDialog(const OutputAction& action, QWidget* parent = nullptr);
    ~OutputDialog() override;

    void apply(OutputAction& action) const;

    QLineEdit* textField() const { return m_text; }
    QPushButton* expressionButton() const { return m_more; }
    EmbeddedExpressionMenu* expressionMenu() const { return m_menu; }
    // The destination radios: status line, console, popup box.
    QRadioButton* destinationButton(int destination) const;

private:
    QLineEdit* m_text;
    QPushButton* m_more;
    EmbeddedExpressionMenu* m_menu;
    QRadioButton* m_destinations[3];
    std::unique_ptr<RememberedSelection> m_selection;
};

}  // namespace tesk

#pragma once

#include <QComboBox>

#include <memory>
#include <string>

namespace tesk {

class ExpressionEngine;
class RememberedSelection;

// The editable expression combo of the Assign and Condition dialogs: it
// remembers where the user was in the text, so the Variables and Functions
// pickers insert their choice there, and it runs the engine's Check on OK.
class ExpressionField : public QComboBox {
    Q_OBJECT

public:
    explicit ExpressionField(QWidget* parent = nullptr);
    ~ExpressionField() override;

    std::string expression() const;
    // Replaces the remembered selection with text (nothing for an empty text).
    void insertAtSelection(const std::string& text);
    // True when the engine accepts the expression. Otherwise the engine has shown
    // its message; the field takes the focus with the failing part selected.
    bool check(ExpressionEngine& engine);

private:
    std::unique_ptr<RememberedSelection> m_selection;
};

}  // namespace tesk

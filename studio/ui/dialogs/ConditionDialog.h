#pragma once

#include <QDialog>

class QPushButton;

namespace tesk {

class ConditionAction;
class DialogHistories;
class ExpressionField;
class ObjectRecord;
class PickerPort;

// "Condition": the expression (offered from the condition history), checked by
// the owner's expression engine on OK, with the Variables and Functions pickers.
class ConditionDialog : public QDialog {
    Q_OBJECT

public:
    ConditionDialog(const ConditionAction& action, ObjectRecord& owner, DialogHistories& histories,
                    PickerPort& pickers, QWidget* parent = nullptr);

    void apply(ConditionAction& action) const;

    ExpressionField* conditionField() const { return m_condition; }
    QPushButton* variablesButton() const { return m_variables; }
    QPushButton* functionsButton() const { return m_functions; }

    void accept() override;

private:
    ObjectRecord& m_owner;
    DialogHistories& m_histories;
    ExpressionField* m_condition;
    QPushButton* m_variables;
    QPushButton* m_functions;
};

}  // namespace tesk

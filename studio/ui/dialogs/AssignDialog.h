#pragma once

#include <QDialog>

#include <string>

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace tesk {

class AssignAction;
class DialogHistories;
class ExpressionField;
class ObjectRecord;
class PickerPort;

// "Assign": a variable of the owner and its new value, from an expression (checked
// by the owner's engine on OK) or from the contents of a URL.
class AssignDialog : public QDialog {
    Q_OBJECT

public:
    AssignDialog(const AssignAction& action, ObjectRecord& owner, DialogHistories& histories, PickerPort& pickers,
                 QWidget* parent = nullptr);

    void apply(AssignAction& action) const;

    QComboBox* variableList() const { return m_variable; }
    QToolButton* variableButton() const { return m_pickVariable; }
    QRadioButton* expressionButton() const { return m_fromExpression; }
    QRadioButton* urlButton() const { return m_fromUrl; }
    ExpressionField* expressionField() const { return m_expression; }
    QComboBox* urlField() const { return m_url; }
    QPushButton* variablesButton() const { return m_variables; }
    QPushButton* functionsButton() const { return m_functions; }

    void accept() override;

private:
    // Every variable name of the owner, sorted; selects name when it is there.
    void fillVariables(const std::string& name);
    void updateMode();

    ObjectRecord& m_owner;
    DialogHistories& m_histories;
    QComboBox* m_variable;
    QToolButton* m_pickVariable;
    QRadioButton* m_fromExpression;
    QRadioButton* m_fromUrl;
    QLabel* m_expressionLabel;
    ExpressionField* m_expression;
    QPushButton* m_variables;
    QPushButton* m_functions;
    QLabel* m_urlLabel;
    QComboBox* m_url;
};

}  // namespace tesk

/*
 * Edits the expression of a Condition action in one field filled from the conditions history. The
 * Variables and Functions buttons insert the picker's choice at the cursor. OK first runs the
 * expression through the owner's engine. Only an expression that passes is remembered and closes
 * the dialog, and apply then copies it into the action.
 */
#include "studio/ui/dialogs/ConditionDialog.h"

#include "studio/core/actions/ConditionAction.h"
#include "studio/core/host/ObjectRecord.h"
#include "studio/core/expr/ExpressionEngine.h"
#include "studio/core/ports/PickerPort.h"
#include "studio/ui/dialogs/DialogHistories.h"
#include "studio/ui/dialogs/DialogText.h"
#include "studio/ui/dialogs/ExpressionField.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tesk {

ConditionDialog::ConditionDialog(const ConditionAction& action, ObjectRecord& owner, DialogHistories& histories,
                                 PickerPort& pickers, QWidget* parent)
    : QDialog(parent), m_owner(owner), m_histories(histories), m_condition(new ExpressionField(this)),
      m_variables(new QPushButton(QStringLiteral("&Variables..."), this)),
      m_functions(new QPushButton(QStringLiteral("&Functions..."), this))
{
    setWindowTitle(QStringLiteral("Condition"));
    m_condition->setObjectName(QStringLiteral("condition"));
    DialogHistories::fill(m_condition, histories.conditions, action.expression());
    // Not auto-default, so Return goes to OK rather than to the picker button that last had focus.
    m_variables->setAutoDefault(false);
    m_functions->setAutoDefault(false);
    connect(m_variables, &QPushButton::clicked, this,
            [this, &pickers] { m_condition->insertAtSelection(pickers.pickVariable(m_owner)); });
    connect(m_functions, &QPushButton::clicked, this,
            [this, &pickers] { m_condition->insertAtSelection(pickers.pickFunction(m_owner)); });

    auto* label = new QLabel(QStringLiteral("&Condition:"), this);
    label->setBuddy(m_condition);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_variables);
    buttons->addWidget(m_functions);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(m_condition);
    layout->addLayout(buttons);
    layout->addWidget(okCancelButtons(this));
    m_condition->setFocus();
}

void ConditionDialog::apply(ConditionAction& action) const
{
    action.setExpression(m_condition->expression());
}

void ConditionDialog::accept()
{
    // A failed check keeps the dialog open with the text as typed and the conditions history
    // unchanged.
    if (!m_condition->check(m_owner.engine()))
        return;
    DialogHistories::remember(m_histories.conditions, m_condition->expression());
    QDialog::accept();
}

}  // namespace tesk

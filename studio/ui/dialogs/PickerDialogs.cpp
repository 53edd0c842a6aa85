/*
 * Implements the picker port by running the Variables or Functions dialog modally on a record's
 * engine. It returns the chosen text, or an empty string when the dialog is cancelled. The parent
 * window comes from the supplied callback if there is one. Otherwise it is the active modal
 * widget, and failing that the active window.
 */
#include "studio/ui/dialogs/PickerDialogs.h"

#include "studio/core/host/ObjectRecord.h"
#include "studio/ui/dialogs/FunctionsDialog.h"
#include "studio/ui/dialogs/VariablesDialog.h"

#include <QApplication>

#include <utility>

namespace tesk {

PickerDialogs::PickerDialogs(MessagePort& messages, int& nextVariableNumber, std::function<QWidget*()> parent)
    : m_messages(messages), m_nextVariableNumber(nextVariableNumber), m_parent(std::move(parent))
{
}

QWidget* PickerDialogs::parent() const
{
    if (m_parent)
        return m_parent();
    // An open modal dialog comes first, so the picker stacks above it rather than above the main
    // window.
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

std::string PickerDialogs::pickVariable(ObjectRecord& record)
{
    return browseVariables(record.engine());
}

std::string PickerDialogs::pickFunction(ObjectRecord& record)
{
    return browseFunctions(record.engine());
}

std::string PickerDialogs::browseVariables(ExpressionEngine& engine)
{
    VariablesDialog dialog(engine, m_messages, m_nextVariableNumber, parent());
    return dialog.exec() == QDialog::Accepted ? dialog.result() : std::string();
}

std::string PickerDialogs::browseFunctions(const ExpressionEngine& engine)
{
    FunctionsDialog dialog(engine, parent());
    return dialog.exec() == QDialog::Accepted ? dialog.result() : std::string();
}

}  // namespace tesk

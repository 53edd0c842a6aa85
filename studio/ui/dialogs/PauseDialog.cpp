/*
 * Edits a pause action's duration with a DurationEditor. accept() reads the editor, passing it the
 * message port, and keeps the dialog open when no duration comes back. Only a value that was read
 * is stored. apply() writes that stored value, not whatever the editor shows later.
 */
#include "studio/ui/dialogs/PauseDialog.h"

#include "studio/core/actions/builtin/PauseAction.h"
#include "studio/ui/dialogs/DialogText.h"
#include "studio/ui/dialogs/DurationEditor.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QVBoxLayout>

namespace tesk {

PauseDialog::PauseDialog(const PauseAction& action, MessagePort& messages, QWidget* parent)
    : QDialog(parent), m_messages(messages), m_duration(new DurationEditor(this))
{
    setWindowTitle(QStringLiteral("Pause"));
    m_duration->setDuration(action.duration());
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Duration:"), m_duration);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(okCancelButtons(this));
}

void PauseDialog::apply(PauseAction& action) const
{
    action.setDuration(m_acceptedDuration);
}

void PauseDialog::accept()
{
    const auto duration = m_duration->duration(m_messages);
    // No duration means the dialog stays open, and m_acceptedDuration keeps its old value.
    if (!duration)
        return;
    m_acceptedDuration = *duration;
    QDialog::accept();
}

}  // namespace tesk

/*
 * Edits a TimerAction's timer id and duration in a small form. accept checks both fields and keeps
 * the values, and apply later copies them into an action.
 */
#include "studio/ui/dialogs/TimerDialog.h"

#include "studio/core/actions/builtin/TimerAction.h"
#include "studio/ui/dialogs/DialogText.h"
#include "studio/ui/dialogs/DurationEditor.h"
#include "studio/ui/dialogs/RangeCheck.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace tesk {

namespace {
// This is the highest id accept lets through, so the field takes 0 through this value, 94 ids in
// all.
constexpr int kLastTimerId = 93;
}

TimerDialog::TimerDialog(const TimerAction& action, MessagePort& messages, QWidget* parent)
    : QDialog(parent), m_messages(messages), m_timerId(new QLineEdit(this)), m_duration(new DurationEditor(this))
{
    setWindowTitle(QStringLiteral("Timer"));
    m_timerId->setObjectName(QStringLiteral("timerId"));
    m_timerId->setText(QString::number(action.timerId()));
    m_duration->setDuration(action.duration());
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Timer ID:"), m_timerId);
    form->addRow(QStringLiteral("&Duration:"), m_duration);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(okCancelButtons(this));
}

void TimerDialog::apply(TimerAction& action) const
{
    action.setTimerId(m_acceptedId);
    action.setDuration(m_acceptedDuration);
}

void TimerDialog::accept()
{
    // On a refused id or duration the method returns before QDialog::accept, so the dialog stays
    // open with the typed text.
    const auto id = readIntegerField(m_timerId, 0, kLastTimerId, m_messages);
    if (!id)
        return;
    const auto duration = m_duration->duration(m_messages);
    if (!duration)
        return;
    // These are stored only once both checks pass; apply before a successful accept writes the
    // initial zeros.
    m_acceptedId = *id;
    m_acceptedDuration = *duration;
    QDialog::accept();
}

}  // namespace tesk

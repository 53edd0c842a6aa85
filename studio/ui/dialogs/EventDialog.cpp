/*
 * Lets the user choose either a named internal event of the action's owner from a list, or a
 * user-defined event id typed as a number; two radio buttons pick the kind. The constructor fills
 * the list, stores each event's number as item data, and preselects the action's choice. accept()
 * checks the id against the user-event range before closing, and apply() writes the chosen kind
 * back.
 */
#include "studio/ui/dialogs/EventDialog.h"

#include "studio/core/actions/builtin/EventAction.h"
#include "studio/core/host/ObjectRecord.h"
#include "studio/ui/dialogs/DialogText.h"
#include "studio/ui/dialogs/RangeCheck.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tesk {

EventDialog::EventDialog(const EventAction& action, MessagePort& messages, QWidget* parent)
    : QDialog(parent), m_messages(messages), m_internal(new QRadioButton(QStringLiteral("&Internal"), this)),
      m_user(new QRadioButton(QStringLiteral("&User Defined"), this)), m_events(new QListWidget(this)),
      m_eventId(new QLineEdit(this))
{
    setWindowTitle(QStringLiteral("Event"));
    m_events->setObjectName(QStringLiteral("events"));
    m_eventId->setObjectName(QStringLiteral("eventId"));
    // Without an owner the list stays empty, and only a user-defined id can be chosen.
    if (const ActionOwner* owner = action.owner()) {
        for (int number = 0; number < owner->eventTotal(); ++number) {
            const std::string name = owner->eventName(number);
            // Unnamed numbers are skipped, so rows need not match event numbers: events 0 "A", 1
            // "" and 2 "C" give the rows A (0) and C (2).
            if (name.empty())
                continue;
            auto* item = new QListWidgetItem(toQt(name), m_events);
            item->setData(Qt::UserRole, number);
            if (!action.isUserEvent() && number == action.eventNumber())
                m_events->setCurrentItem(item);
        }
    }
    const bool user = action.isUserEvent();
    (user ? m_user : m_internal)->setChecked(true);
    // For an internal event the field shows the first valid user id.
    m_eventId->setText(QString::number(user ? action.userEventId() : EventAction::kFirstUserEventId));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_internal);
    layout->addWidget(m_events);
    layout->addWidget(m_user);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Event ID:"), m_eventId);
    layout->addLayout(form);
    layout->addWidget(okCancelButtons(this));
    // The buttons are exclusive, so one toggled signal covers both; the focus then moves to the
    // control of the chosen kind.
    connect(m_internal, &QRadioButton::toggled, this, &EventDialog::updateControls);
    // Choosing an event or typing an id chooses its kind as well.
    connect(m_events, &QListWidget::itemClicked, this, [this] { m_internal->setChecked(true); });
    connect(m_eventId, &QLineEdit::textEdited, this, [this] { m_user->setChecked(true); });
    updateControls();
}

void EventDialog::updateControls()
{
    if (m_internal->isChecked())
        m_events->setFocus();
    else
        m_eventId->setFocus();
}

void EventDialog::apply(EventAction& action) const
{
    if (m_user->isChecked()) {
        // This uses the id stored by accept(), which is why apply() belongs after an accepted
        // dialog.
        action.setUserEvent(m_acceptedId);
    } else if (const QList<QListWidgetItem*> chosen = m_events->selectedItems(); !chosen.isEmpty()) {
        // The chosen row, not the current one: the list makes its first row current
        // when it gets the focus, without choosing it.
        action.setInternalEvent(chosen.first()->data(Qt::UserRole).toInt());
    }
}

void EventDialog::accept()
{
    // The id field is checked whichever kind is chosen, so an out-of-range id keeps the dialog
    // open even for an internal event.
    const auto id = readIntegerField(m_eventId, EventAction::kFirstUserEventId, EventAction::kLastUserEventId,
                                     m_messages);
    if (!id)
        return;
    m_acceptedId = *id;
    QDialog::accept();
}

}  // namespace tesk

#pragma once

#include <QDialog>

class QLineEdit;
class QListWidget;
class QRadioButton;

namespace tesk {

class EventAction;
class MessagePort;

// "Event": one of the owner's own events, or a user-defined event id 1 to 93.
class EventDialog : public QDialog {
    Q_OBJECT

public:
    EventDialog(const EventAction& action, MessagePort& messages, QWidget* parent = nullptr);

    // Only after an accepted dialog.
    void apply(EventAction& action) const;

    QRadioButton* internalButton() const { return m_internal; }
    QRadioButton* userButton() const { return m_user; }
    QListWidget* eventList() const { return m_events; }
    QLineEdit* eventIdField() const { return m_eventId; }

    void accept() override;

private:
    void updateControls();

    MessagePort& m_messages;
    QRadioButton* m_internal;
    QRadioButton* m_user;
    QListWidget* m_events;
    QLineEdit* m_eventId;
    int m_acceptedId = 1;
};

}  // namespace tesk

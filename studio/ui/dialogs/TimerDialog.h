#pragma once

#include <QDialog>

class QLineEdit;

namespace tesk {

class DurationEditor;
class MessagePort;
class TimerAction;

// "Timer": the timer id (0 to 93) and the duration.
class TimerDialog : public QDialog {
    Q_OBJECT

public:
    TimerDialog(const TimerAction& action, MessagePort& messages, QWidget* parent = nullptr);

    // Only after an accepted dialog.
    void apply(TimerAction& action) const;

    QLineEdit* timerIdField() const { return m_timerId; }
    DurationEditor* durationEditor() const { return m_duration; }

    void accept() override;

private:
    MessagePort& m_messages;
    QLineEdit* m_timerId;
    DurationEditor* m_duration;
    int m_acceptedId = 0;
    int m_acceptedDuration = 0;
};

}  // namespace tesk

/*
 * Declares the Pause dialog, which checks its duration on OK and holds the accepted value for
 * apply().
 */
#pragma once

#include <QDialog>

namespace tesk {

class DurationEditor;
class MessagePort;
class PauseAction;

// "Pause": the duration.
class PauseDialog : public QDialog {
    Q_OBJECT

public:
    PauseDialog(const PauseAction& action, MessagePort& messages, QWidget* parent = nullptr);

    // Only after an accepted dialog.
    void apply(PauseAction& action) const;

    DurationEditor* durationEditor() const { return m_duration; }

    void accept() override;

private:
    MessagePort& m_messages;
    DurationEditor* m_duration;
    // This stays zero until accept succeeds, so apply() on a cancelled dialog writes zero.
    int m_acceptedDuration = 0;
};

}  // namespace tesk

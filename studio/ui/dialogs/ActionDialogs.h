#pragma once

#include "studio/core/ports/ActionEditorPort.h"

#include <functional>

class QWidget;

namespace tesk {

class DialogHistories;
class FileChooserPort;
class MessagePort;
class PickerPort;

// The properties dialogs of the built-in actions behind the action editor port:
// each method runs its dialog modally over the action's fields and copies the
// edited values back only when the dialog ends with OK.
class ActionDialogs : public ActionEditorPort {
public:
    struct Services {
        DialogHistories& histories;
        MessagePort& messages;
        PickerPort& pickers;
        FileChooserPort* files = nullptr;
        // The window the dialogs belong to; none: the active window.
        std::function<QWidget*()> parent;
    };

    explicit ActionDialogs(Services services);

    int editCondition(ConditionAction& action) override;
    int editInternet(InternetAction& action) override;
    int editTimer(TimerAction& action) override;
    int editAssign(AssignAction& action) override;
    int editPause(PauseAction& action) override;
    int editEvent(EventAction& action) override;
    int editAudio(AudioAction& action) override;
    int editOutput(OutputAction& action) override;
    int editVisible(VisibleAction& action) override;
    int editCursor(CursorAction& action) override;

private:
    QWidget* parent() const;

    Services m_services;
};

}  // namespace tesk

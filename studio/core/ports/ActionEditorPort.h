#pragma once

namespace tesk {

class AssignAction;
class AudioAction;
class ConditionAction;
class CursorAction;
class EventAction;
class InternetAction;
class OutputAction;
class PauseAction;
class TimerAction;
class VisibleAction;

// The properties dialogs of the built-in actions, one per type. The dialogs layer
// implements it; a type it does not override reports that nothing changed.
// Each runs its dialog modally on the action's fields and answers 1 when the
// dialog ended with OK and the fields were replaced, 0 when it was cancelled
// (the action is then unchanged).
class ActionEditorPort {
public:
    virtual ~ActionEditorPort() = default;

    virtual int editCondition(ConditionAction&) { return 0; }
    virtual int editInternet(InternetAction&) { return 0; }
    virtual int editTimer(TimerAction&) { return 0; }
    virtual int editAssign(AssignAction&) { return 0; }
    virtual int editPause(PauseAction&) { return 0; }
    virtual int editEvent(EventAction&) { return 0; }
    virtual int editAudio(AudioAction&) { return 0; }
    virtual int editOutput(OutputAction&) { return 0; }
    virtual int editVisible(VisibleAction&) { return 0; }
    virtual int editCursor(CursorAction&) { return 0; }
};

}  // namespace tesk

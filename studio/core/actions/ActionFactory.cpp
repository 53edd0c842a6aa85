/*
 * Makes the action object for a type code: each built-in code from 2 to 12 gets its own class, and
 * any other code gets a plain Action. Every class receives the same owner, position and
 * initial-value record. ActionGraph calls this both when the user adds an action and when a file
 * is loaded.
 */
#include "studio/core/actions/ActionFactory.h"

#include "studio/core/actions/ConditionAction.h"
#include "studio/core/actions/builtin/AssignAction.h"
#include "studio/core/actions/builtin/AudioAction.h"
#include "studio/core/actions/builtin/CursorAction.h"
#include "studio/core/actions/builtin/EventAction.h"
#include "studio/core/actions/builtin/InternetAction.h"
#include "studio/core/actions/builtin/OutputAction.h"
#include "studio/core/actions/builtin/PauseAction.h"
#include "studio/core/actions/builtin/StopAction.h"
#include "studio/core/actions/builtin/TimerAction.h"
#include "studio/core/actions/builtin/VisibleAction.h"

namespace tesk {

std::unique_ptr<Action> CreateActionObject(ActionOwner* owner, int typeCode, Point position, const void* init)
{
    switch (typeCode) {
    case ActionType::Condition:
        // ConditionAction ignores init; its constructor passes null to Action in its place.
        return std::make_unique<ConditionAction>(owner, position, init);
    case ActionType::Internet:
        return std::make_unique<InternetAction>(owner, position, init);
    case ActionType::Timer:
        return std::make_unique<TimerAction>(owner, position, init);
    case ActionType::Assign:
        return std::make_unique<AssignAction>(owner, position, init);
    case ActionType::Pause:
        return std::make_unique<PauseAction>(owner, position, init);
    case ActionType::Event:
        return std::make_unique<EventAction>(owner, position, init);
    case ActionType::Audio:
        return std::make_unique<AudioAction>(owner, position, init);
    case ActionType::Output:
        return std::make_unique<OutputAction>(owner, position, init);
    case ActionType::Visible:
        return std::make_unique<VisibleAction>(owner, position, init);
    case ActionType::Stop:
        return std::make_unique<StopAction>(owner, position, init);
    case ActionType::Cursor:
        return std::make_unique<CursorAction>(owner, position, init);
    // Codes outside the cases reach the plain Action below, including -1 and plug-in codes from 20
    // up.
    default:
        break;
    }
    // A plug-in action: the owner's plug-in gets the initial-value record.
    return std::make_unique<Action>(owner, typeCode, position, ActionType::isBuiltIn(typeCode) ? nullptr : init);
}

}  // namespace tesk

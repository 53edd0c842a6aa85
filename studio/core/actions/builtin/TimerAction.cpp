/*
 * Implements the action that starts a numbered timer for a duration in tenths of a second. Timer
 * id and duration arrive in that order from init data and from the archive; GenerateText emits
 * them as two references, converting the duration to milliseconds, and Describe shows the id with
 * the formatted duration.
 */
#include "studio/core/actions/builtin/TimerAction.h"

#include "common/archive/Archive.h"
#include "common/duration/Duration.h"
#include "studio/core/actions/RecordEncoding.h"
#include "studio/core/actions/builtin/BuiltinText.h"
#include "studio/core/ports/ActionEditorPort.h"

namespace tesk {

TimerAction::TimerAction(ActionOwner* owner, Point position, const void* init)
    : Action(owner, ActionType::Timer, position, nullptr)
{
    if (init) {
        m_timerId = initNumber(init, 0);
        m_duration = initNumber(init, 1);
    }
}

void TimerAction::Serialize(Archive& archive)
{
    Action::Serialize(archive);
    if (archive.isStoring()) {
        // Id before duration in both directions; swapping one side would load each value into the
        // other field.
        archive.writeInt(m_timerId);
        archive.writeInt(m_duration);
    } else {
        m_timerId = archive.readInt();
        m_duration = archive.readInt();
    }
}

int TimerAction::EditProperties()
{
    ActionEditorPort* editor = actionEditor();
    return editor ? editor->editTimer(*this) : 0;
}

std::string TimerAction::GenerateText()
{
    return ActionHeader(owner(), typeCode()) + EncodeReference(m_timerId, owner(), false)
        + EncodeReference(builtin::milliseconds(m_duration), owner(), true);
}

std::string TimerAction::Describe()
{
    return "Timer " + std::to_string(m_timerId) + " set for " + FormatDuration(m_duration);
}

}  // namespace tesk

/*
 * Implements the action that raises an owner's internal or user-defined event, keeping one stored
 * number whose meaning depends on the owner's event total. Serialize keeps it after the base
 * record, GenerateText writes it unchanged after the header, and Describe splits it back: with a
 * total of 5, a stored 2 is internal event 2 and a stored 7 is user event 7 - 5 + 1 = 3.
 */
#include "studio/core/actions/builtin/EventAction.h"

#include "common/archive/Archive.h"
#include "studio/core/actions/RecordEncoding.h"
#include "studio/core/actions/ActionOwner.h"
#include "studio/core/ports/ActionEditorPort.h"

namespace tesk {

EventAction::EventAction(ActionOwner* owner, Point position, const void* init)
    : Action(owner, ActionType::Event, position, nullptr)
{
    if (init)
        m_eventNumber = initNumber(init, 0);
}

int EventAction::eventTotal() const
{
    // With no owner the total is 0, so every non-negative stored number then reads as a user
    // event.
    return owner() ? owner()->eventTotal() : 0;
}

void EventAction::Serialize(Archive& archive)
{
    Action::Serialize(archive);
    if (archive.isStoring())
        archive.writeInt(m_eventNumber);
    else
        m_eventNumber = archive.readInt();
}

int EventAction::EditProperties()
{
    ActionEditorPort* editor = actionEditor();
    return editor ? editor->editEvent(*this) : 0;
}

std::string EventAction::GenerateText()
{
    return ActionHeader(owner(), typeCode()) + EncodeReference(m_eventNumber, owner(), true);
}

std::string EventAction::Describe()
{
    // The split uses the owner's current total, so the same stored number changes meaning if the
    // owner's event count changes.
    if (isUserEvent())
        return "Execute user event " + std::to_string(userEventId());
    // A negative number (only a damaged file holds one) names no event; the
    // plug-in is not asked about it.
    const std::string name = owner() && m_eventNumber >= 0 ? owner()->eventName(m_eventNumber) : std::string();
    return "Execute event \"" + name + "\"";
}

}  // namespace tesk

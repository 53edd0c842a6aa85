/*
 * Implements the action that pauses the chain for a duration kept in tenths of a second. The value
 * comes from init data or from the archive after the base record; GenerateText converts it to
 * milliseconds for the page, while Describe formats the stored tenths with FormatDuration.
 */
#include "studio/core/actions/builtin/PauseAction.h"

#include "common/archive/Archive.h"
#include "common/duration/Duration.h"
#include "studio/core/actions/RecordEncoding.h"
#include "studio/core/actions/builtin/BuiltinText.h"
#include "studio/core/ports/ActionEditorPort.h"

namespace tesk {

PauseAction::PauseAction(ActionOwner* owner, Point position, const void* init)
    : Action(owner, ActionType::Pause, position, nullptr)
{
    if (init)
        m_duration = initNumber(init, 0);
}

void PauseAction::Serialize(Archive& archive)
{
    Action::Serialize(archive);
    if (archive.isStoring())
        archive.writeInt(m_duration);
    else
        m_duration = archive.readInt();
}

int PauseAction::EditProperties()
{
    ActionEditorPort* editor = actionEditor();
    return editor ? editor->editPause(*this) : 0;
}

std::string PauseAction::GenerateText()
{
    // The conversion happens only here, so the record and the dialog keep tenths; e.g. 15 tenths
    // goes onto the page as 1500 ms.
    return ActionHeader(owner(), typeCode()) + EncodeReference(builtin::milliseconds(m_duration), owner(), true);
}

std::string PauseAction::Describe()
{
    return "Pause for " + FormatDuration(m_duration);
}

}  // namespace tesk

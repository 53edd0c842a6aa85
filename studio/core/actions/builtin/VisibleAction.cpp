/*
 * Implements the action that shows or hides its owner, storing one int flag that defaults to
 * shown. The flag comes from init data or from the archive after the base record, goes onto the
 * page after the header, and Describe pairs it with the owner's name.
 */
#include "studio/core/actions/builtin/VisibleAction.h"

#include "common/archive/Archive.h"
#include "studio/core/actions/RecordEncoding.h"
#include "studio/core/actions/ActionOwner.h"
#include "studio/core/ports/ActionEditorPort.h"

namespace tesk {

VisibleAction::VisibleAction(ActionOwner* owner, Point position, const void* init)
    : Action(owner, ActionType::Visible, position, nullptr)
{
    if (init)
        m_visible = initNumber(init, 0);
}

void VisibleAction::Serialize(Archive& archive)
{
    Action::Serialize(archive);
    if (archive.isStoring())
        archive.writeInt(m_visible);
    else
        m_visible = archive.readInt();
}

int VisibleAction::EditProperties()
{
    ActionEditorPort* editor = actionEditor();
    return editor ? editor->editVisible(*this) : 0;
}

std::string VisibleAction::GenerateText()
{
    return ActionHeader(owner(), typeCode()) + EncodeReference(m_visible, owner(), true);
}

std::string VisibleAction::Describe()
{
    const std::string name = owner() ? owner()->name() : std::string();
    // Any nonzero value, not only 1, reads as show; without an owner the name is empty, giving
    // just "Hide " or "Show ".
    return (m_visible ? "Show " : "Hide ") + name;
}

}  // namespace tesk

/*
 * Implements an action that sets the owner's mouse cursor, kept as one int index 0 ... 13 into a
 * table of display names. The constructor takes the index from optional init data, Serialize reads
 * or writes it after the base record, GenerateText puts it on the page after the common header,
 * and Describe turns it into text through cursorName.
 */
#include "studio/core/actions/builtin/CursorAction.h"

#include "common/archive/Archive.h"
#include "studio/core/actions/RecordEncoding.h"

#include <array>
#include "studio/core/ports/ActionEditorPort.h"

namespace tesk {

namespace {

// Entry i names cursor i, so the order here must match the numbers the dialog stores; e.g. 12 is
// "Hand" and 13 is "Move".
constexpr std::array<const char*, CursorAction::kCursorCount> kCursorNames = {
    "Default",           "Cross Hair",        "Text",         "Wait",        "South West Resize",
    "South East Resize", "North West Resize", "North East Resize", "North Resize", "South Resize",
    "West Resize",       "East Resize",       "Hand",         "Move",
};

}  // namespace

CursorAction::CursorAction(ActionOwner* owner, Point position, const void* init)
    : Action(owner, ActionType::Cursor, position, nullptr)
{
    if (init)
        m_cursor = initNumber(init, 0);
}

std::string CursorAction::cursorName(int cursor)
{
    // A number outside the table, as a damaged file could hold, gives "Not Set" instead of reading
    // past the end; e.g. -1 or 14.
    if (cursor < 0 || cursor >= kCursorCount)
        return "Not Set";
    return kCursorNames[static_cast<std::size_t>(cursor)];
}

void CursorAction::Serialize(Archive& archive)
{
    Action::Serialize(archive);
    if (archive.isStoring())
        archive.writeInt(m_cursor);
    else
        m_cursor = archive.readInt();
}

int CursorAction::EditProperties()
{
    ActionEditorPort* editor = actionEditor();
    return editor ? editor->editCursor(*this) : 0;
}

std::string CursorAction::GenerateText()
{
    return ActionHeader(owner(), typeCode()) + EncodeReference(m_cursor, owner(), true);
}

std::string CursorAction::Describe()
{
    return "Set cursor to: " + cursorName(m_cursor);
}

}  // namespace tesk

/*
 * Implements the action that outputs a text to the status line, the console or a popup box. The
 * destination number and text come from init data or from the archive, where an unused int
 * precedes them. GenerateText emits the header, the destination as a reference and the text as the
 * final parameter, and Describe fills the text into a phrase chosen by the destination.
 */
#include "studio/core/actions/builtin/OutputAction.h"

#include "common/archive/Archive.h"
#include "studio/core/actions/RecordEncoding.h"
#include "studio/core/actions/builtin/BuiltinText.h"
#include "studio/core/ports/ActionEditorPort.h"

namespace tesk {

OutputAction::OutputAction(ActionOwner* owner, Point position, const void* init)
    : Action(owner, ActionType::Output, position, nullptr)
{
    if (init) {
        m_destination = initNumber(init, 0);
        m_text = initText(init, 1);
    }
}

void OutputAction::Serialize(Archive& archive)
{
    Action::Serialize(archive);
    if (archive.isStoring()) {
        // The reserved int is read and written back unchanged so the record layout holds; the
        // three reads must mirror the three writes in the same order.
        archive.writeInt(m_reserved);
        archive.writeInt(m_destination);
        archive.writeString(m_text);
    } else {
        m_reserved = archive.readInt();
        m_destination = archive.readInt();
        m_text = archive.readString();
    }
}

int OutputAction::EditProperties()
{
    ActionEditorPort* editor = actionEditor();
    return editor ? editor->editOutput(*this) : 0;
}

std::string OutputAction::GenerateText()
{
    return ActionHeader(owner(), typeCode()) + EncodeReference(m_destination, owner(), false)
        + EncodeParameter(m_text, owner(), true);
}

std::string OutputAction::Describe()
{
    switch (m_destination) {
    case StatusLine: return builtin::fillIn("Output \"%s\" to the status line", m_text);
    case Console: return builtin::fillIn("Output \"%s\" to the console", m_text);
    case PopupBox: return builtin::fillIn("Output \"%s\" to a popup box", m_text);
    // A destination outside 0 ... 2, which a file could hold, still describes the text, only
    // without saying where it goes.
    default: return builtin::fillIn("Output \"%s\"", m_text);
    }
}

}  // namespace tesk

/*
 * Implements the action that opens a URL in a named browser frame, holding both as strings. Init
 * data supplies URL then frame; Serialize writes both after the base record and, on reading, turns
 * the numeric frame codes of schema 0 records into names. GenerateText emits the header, the URL,
 * then the frame as the final parameter, and Describe shows the URL.
 */
#include "studio/core/actions/builtin/InternetAction.h"

#include "common/archive/Archive.h"
#include "studio/core/actions/RecordEncoding.h"
#include "studio/core/ports/ActionEditorPort.h"

namespace tesk {

InternetAction::InternetAction(ActionOwner* owner, Point position, const void* init)
    : Action(owner, ActionType::Internet, position, nullptr)
{
    if (init) {
        m_url = initText(init, 0);
        m_targetFrame = initText(init, 1);
    }
}

std::string InternetAction::targetFrameOfNumber(int number)
{
    // Codes 1 to 3 map to the standard frame names; 0 and any other code fall back to "_self".
    switch (number) {
    case 1: return "_parent";
    case 2: return "_top";
    case 3: return "_blank";
    default: return "_self";
    }
}

void InternetAction::Serialize(Archive& archive)
{
    Action::Serialize(archive);
    if (archive.isStoring()) {
        archive.writeString(m_url);
        archive.writeString(m_targetFrame);
        return;
    }
    m_url = archive.readString();
    // A schema 0 record holds an int here rather than a string, so the read must match or every
    // later read goes out of step; e.g. a stored 3 becomes "_blank".
    m_targetFrame = loadedSchema() == 0 ? targetFrameOfNumber(archive.readInt()) : archive.readString();
}

int InternetAction::EditProperties()
{
    ActionEditorPort* editor = actionEditor();
    return editor ? editor->editInternet(*this) : 0;
}

std::string InternetAction::GenerateText()
{
    return ActionHeader(owner(), typeCode()) + EncodeParameter(m_url, owner(), false)
        + EncodeParameter(m_targetFrame, owner(), true);
}

std::string InternetAction::Describe()
{
    return m_url.empty() ? "URL not set" : m_url;
}

}  // namespace tesk

/*
 * Implements the Audio action, which keeps a repeat flag, a stop mode and a file name.
 * PrepareResources registers the resolved file with the owner and keeps the returned index.
 * GenerateText writes nothing without that index, so the resource pass must run first.
 */
#include "studio/core/actions/builtin/AudioAction.h"

#include "common/archive/Archive.h"
#include "common/path/PathRoutines.h"
#include "studio/core/actions/RecordEncoding.h"
#include "studio/core/actions/builtin/BuiltinText.h"
#include "studio/core/actions/ActionOwner.h"
#include "studio/core/ports/ActionEditorPort.h"

namespace tesk {

namespace {

constexpr int kDescribedPathLength = 20;

}  // namespace

AudioAction::AudioAction(ActionOwner* owner, Point position, const void* init)
    : Action(owner, ActionType::Audio, position, nullptr)
{
    if (init) {
        m_repeat = initNumber(init, 0);
        m_stop = initNumber(init, 1);
        m_file = initText(init, 2);
    }
}

std::string AudioAction::resolvedFile() const
{
    // Without an owner, the path is resolved by ResolvePath alone.
    return owner() ? owner()->resolvePath(m_file) : ResolvePath(m_file);
}

void AudioAction::Serialize(Archive& archive)
{
    Action::Serialize(archive);
    if (archive.isStoring()) {
        archive.writeInt(m_repeat);
        archive.writeInt(m_stop);
        archive.writeString(m_file);
    } else {
        m_repeat = archive.readInt();
        m_stop = archive.readInt();
        m_file = archive.readString();
    }
}

int AudioAction::EditProperties()
{
    ActionEditorPort* editor = actionEditor();
    return editor ? editor->editAudio(*this) : 0;
}

void AudioAction::PrepareResources()
{
    // The index is -1 for an empty file or no owner; otherwise it is whatever addAudioResource
    // returns.
    m_audioIndex = m_file.empty() || !owner() ? -1 : owner()->addAudioResource(resolvedFile());
}

std::string AudioAction::GenerateText()
{
    if (m_audioIndex == -1)
        return {};
    // Stopping writes the header, "1~" and the index ending in "|". Starting writes "0~", the
    // index and the repeat flag, so index 3 repeated gives header + "0~3~1|".
    std::string text = ActionHeader(owner(), typeCode()) + EncodeReference(m_stop, owner(), false);
    if (m_stop == Stop)
        return text + EncodeReference(m_audioIndex, owner(), true);
    return text + EncodeReference(m_audioIndex, owner(), false) + EncodeReference(m_repeat, owner(), true);
}

std::string AudioAction::Describe()
{
    if (m_file.empty())
        return "Audio action not set";
    // AbbreviatePath shortens long paths to the 20-character limit.
    const std::string file = AbbreviatePath(m_file, kDescribedPathLength);
    if (m_stop == Stop)
        return builtin::fillIn("Stop playing \"%s\"", file);
    // Any nonzero repeat value counts as repeating.
    if (m_repeat)
        return builtin::fillIn("Repeatedly play \"%s\" repeatedly", file);
    return builtin::fillIn("Play \"%s\"", file);
}

}  // namespace tesk

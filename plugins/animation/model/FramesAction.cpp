/*
 * Frames action: it keeps three per-frame lists (image, audio, URL) plus playback settings that go
 * into the archive. A resource pass turns image and audio names into indices, and generate writes
 * only frames that have them. serialize stores names, not indices, so after loading generate
 * writes nothing until resourcePrepare runs again.
 */
#include "plugins/animation/model/FramesAction.h"

#include "common/path/PathRoutines.h"
#include "plugin_sdk/PluginArchive.h"
#include "plugins/animation/model/AnimationEditor.h"
#include "plugins/animation/model/AnimationObject.h"
#include "plugins/animation/model/AppletText.h"
#include "plugins/animation/model/Catalogue.h"
#include "plugins/animation/model/Texts.h"

#include <algorithm>

namespace tesk::animation {

FramesAction::FramesAction(AnimationObject& owner, const FramesInit* init) : PooledAction(owner)
{
    if (!init)
        return;
    loops = initValue(init->loops, loops);
    frameDuration = initValue(init->frameDuration, frameDuration);
    partial = initValue(init->partial, partial);
    statusUrl = initValue(init->statusUrl, statusUrl);
    // Lists not given start empty rather than keeping the current contents.
    images = initValue(init->images, {});
    audio = initValue(init->audio, {});
    urls = initValue(init->urls, {});
    // The three lists describe the same frames.
    audio.resize(images.size());
    urls.resize(images.size());
}

AnimationObject& FramesAction::object() const
{
    return static_cast<AnimationObject&>(owner());
}

std::int32_t FramesAction::edit()
{
    AnimationEditor* editor = object().editor();
    return editor ? editor->editFrames(*this) : 0;
}

// Without a resource pass (no indices) a sequence writes no text at all. The
// frames written are those that the pass indexed, should the lists have changed
// since; with none of them left there is no frame to carry the last flag, so
// nothing is written either.
const char* FramesAction::generate()
{
    // The minimum keeps every index in range even when the audio or URL lists are shorter than the
    // indexed images.
    const std::size_t frames = std::min({imageIndices.size(), audioIndices.size(), urls.size()});
    if (frames == 0)
        return owner().returnText({});
    AppletText text(owner(), kFramesAction);
    text.add(loops);
    text.add(frameDuration);
    text.add(partial);
    text.add(statusUrl);
    for (std::size_t i = 0; i < frames; ++i) {
        text.add(imageIndices[i]);
        text.add(audioIndices[i]);
        // Only the last frame's URL carries the last-parameter flag that ends the record.
        text.add(urls[i], i + 1 == frames);
    }
    return text.finish();
}

const char* FramesAction::info()
{
    std::string text = format("Loop: %i Duration: %i ", loops, frameDuration);
    if (partial)
        text += "Partial";
    text += "\r\n";
    // Every image is listed, indexed or not, shortened to kInfoPathLength.
    for (const std::string& image : images)
        text += AbbreviatePath(image, kInfoPathLength) + "\r\n";
    return owner().returnText(text);
}

void FramesAction::serialize(OvixArchive* handle)
{
    sdk::PluginArchive archive(handle);
    if (!archive.isLoading()) {
        archive.writeInt(loops);
        archive.writeInt(frameDuration);
        archive.writeInt(partial);
        // The count written is the image count; a missing audio or URL entry is written as an
        // empty string, so each frame always has three strings.
        archive.writeInt(static_cast<std::int32_t>(images.size()));
        for (std::size_t i = 0; i < images.size(); ++i) {
            archive.writeString(images[i]);
            archive.writeString(i < audio.size() ? audio[i] : std::string());
            archive.writeString(i < urls.size() ? urls[i] : std::string());
        }
        return;
    }
    const std::int32_t loadedLoops = archive.readInt();
    const std::int32_t loadedDuration = archive.readInt();
    const std::int32_t loadedPartial = archive.readInt();
    std::vector<std::string> loadedImages, loadedAudio, loadedUrls;
    // Each frame is three strings; the loop stops at the first failed read, and then nothing is
    // assigned.
    const std::int32_t frames = archive.readCount();
    for (std::int32_t i = 0; i < frames && !archive.failed(); ++i) {
        loadedImages.push_back(archive.readString());
        loadedAudio.push_back(archive.readString());
        loadedUrls.push_back(archive.readString());
    }
    if (archive.failed())
        return;
    loops = loadedLoops;
    frameDuration = loadedDuration;
    partial = loadedPartial;
    // statusUrl is not stored and returns to 1; the old indices refer to the previous lists and
    // are dropped.
    statusUrl = 1;
    images = std::move(loadedImages);
    audio = std::move(loadedAudio);
    urls = std::move(loadedUrls);
    imageIndices.clear();
    audioIndices.clear();
}

void FramesAction::resourcePrepare()
{
    // Rebuilt from scratch on each pass, with one entry per image and one per audio entry.
    imageIndices.clear();
    audioIndices.clear();
    for (const std::string& image : images)
        imageIndices.push_back(static_cast<std::uint16_t>(object().addResource(object().resolvePath(image))));
    for (const std::string& file : audio) {
        const std::int32_t index = file.empty() ? -1 : owner().addAudioResource(object().resolvePath(file));
        // Audio is stored one higher so that 0 means none: an empty name gives -1 + 1 = 0, and
        // audio resource 3 is written as 4.
        audioIndices.push_back(static_cast<std::uint16_t>(index + 1));
    }
}

}  // namespace tesk::animation

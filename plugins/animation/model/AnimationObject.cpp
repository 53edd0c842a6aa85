/*
 * Answers the studio's calls for the animation object: fixed class texts, catalogue lookups for
 * actions and events, creation of the six action kinds from their type numbers, and storage of the
 * wizard's settings. Serialization writes each list with its count so that reading knows how many
 * entries follow, and reading fills a copy that replaces the settings only when the whole record
 * was read. A resource pass runs in order: resourcePrepare empties the list, actions'
 * resourcePrepare (as BackgroundAction's does) register their files through addResource, and
 * resourceGenerate, resourceTotal and resourceGet then report the list, with index 0 kept for the
 * applet class file. The editor pointer may be null, and then the wizard and objectCreated do
 * nothing.
 */
#include "plugins/animation/model/AnimationObject.h"

#include "common/path/PathRoutines.h"
#include "common/runtime/RuntimeContract.h"
#include "plugin_sdk/PluginArchive.h"
#include "plugins/animation/model/AnimationEditor.h"
#include "plugins/animation/model/BackgroundAction.h"
#include "plugins/animation/model/BorderAction.h"
#include "plugins/animation/model/Catalogue.h"
#include "plugins/animation/model/FrameControlAction.h"
#include "plugins/animation/model/FramesAction.h"
#include "plugins/animation/model/Images.h"
#include "plugins/animation/model/PathAction.h"
#include "plugins/animation/model/PathControlAction.h"

#include <algorithm>

namespace tesk::animation {

AnimationObject::AnimationObject(void* host, const OvixHostServices* services, AnimationEditor* editor)
    : PluginObjectBase(host, services), m_editor(editor), m_studioFolder(StudioFolder())
{
    // The size is set before objectCreated runs, so the editor always sees a 200 by 200 object.
    sizeSet(200, 200);
    // With a null editor, as in a build without dialogs, objectCreated is skipped.
    if (m_editor)
        m_editor->objectCreated(*this);
}

OvixBitmap* AnimationObject::image()
{
    return createImage(kObjectBitmap);
}

const char* AnimationObject::className()
{
    return kClassName;
}

const char* AnimationObject::description()
{
    return kDescription;
}

std::int32_t AnimationObject::wizard()
{
    // Without an editor the wizard answers 0, as if cancelled, and the settings keep their values.
    return m_editor ? m_editor->runWizard(*this) : 0;
}

void AnimationObject::serialize(OvixArchive* archive)
{
    // One export serves both directions; the archive's loading flag chooses between load and
    // store.
    if (sdk::PluginArchive(archive).isLoading())
        load(archive);
    else
        store(archive);
}

// Reads into a copy and keeps it only when the whole record was read, so a
// corrupt record leaves the object as it was. Fields of a path type that is not
// stored keep their values.
void AnimationObject::load(OvixArchive* handle)
{
    sdk::PluginArchive archive(handle);
    WizardSettings loaded = m_settings;
    loaded.framesPartial = archive.readInt();
    loaded.frameDuration = archive.readInt();
    // The three frame lists are emptied before reading, so a stored list shorter than the current
    // one leaves no old frames behind.
    loaded.frameImages.clear();
    loaded.frameAudio.clear();
    loaded.frameUrls.clear();
    // The loop also stops once the archive has failed: a count of 1000 in a record that ends after
    // 2 frames stops reading at the first failed read, and the copy is then discarded below.
    const std::int32_t frames = archive.readCount();
    for (std::int32_t i = 0; i < frames && !archive.failed(); ++i) {
        loaded.frameImages.push_back(archive.readString());
        loaded.frameAudio.push_back(archive.readString());
        loaded.frameUrls.push_back(archive.readString());
    }
    loaded.stepDuration = archive.readInt();
    loaded.pathType = archive.readInt();
    loaded.pathX.clear();
    loaded.pathY.clear();
    // Only the fields of the stored path type follow in the record; kNoPath or any other value
    // reads nothing here, so the next int is the background colour. This order must match store
    // exactly.
    if (loaded.pathType == kRandomPath) {
        loaded.randomSteps = archive.readInt();
    } else if (loaded.pathType == kPredefinedPath) {
        loaded.vertical = archive.readInt();
        loaded.horizontal = archive.readInt();
        loaded.reverse = archive.readInt();
    } else if (loaded.pathType == kUserPath) {
        const std::int32_t points = archive.readCount();
        for (std::int32_t i = 0; i < points && !archive.failed(); ++i) {
            loaded.pathX.push_back(archive.readInt());
            loaded.pathY.push_back(archive.readInt());
        }
    }
    loaded.backgroundColour = archive.readInt();
    loaded.backgroundFit = archive.readInt();
    loaded.backgroundImage = archive.readString();
    loaded.borderStyle = archive.readInt();
    loaded.borderWidth = archive.readInt();
    loaded.borderColour = archive.readInt();
    if (!archive.failed())
        m_settings = std::move(loaded);
}

void AnimationObject::store(OvixArchive* handle) const
{
    sdk::PluginArchive archive(handle);
    const WizardSettings& s = m_settings;
    archive.writeInt(s.framesPartial);
    archive.writeInt(s.frameDuration);
    // The image list's length is the count; shorter audio or URL lists are padded with empty
    // strings, so load always finds three strings per frame.
    archive.writeInt(static_cast<std::int32_t>(s.frameImages.size()));
    for (std::size_t i = 0; i < s.frameImages.size(); ++i) {
        archive.writeString(s.frameImages[i]);
        archive.writeString(i < s.frameAudio.size() ? s.frameAudio[i] : std::string());
        archive.writeString(i < s.frameUrls.size() ? s.frameUrls[i] : std::string());
    }
    archive.writeInt(s.stepDuration);
    archive.writeInt(s.pathType);
    if (s.pathType == kRandomPath) {
        archive.writeInt(s.randomSteps);
    } else if (s.pathType == kPredefinedPath) {
        archive.writeInt(s.vertical);
        archive.writeInt(s.horizontal);
        archive.writeInt(s.reverse);
    } else if (s.pathType == kUserPath) {
        // The shorter coordinate list sets the count: 5 x values and 4 y values store 4 points.
        const std::size_t points = std::min(s.pathX.size(), s.pathY.size());
        archive.writeInt(static_cast<std::int32_t>(points));
        for (std::size_t i = 0; i < points; ++i) {
            archive.writeInt(s.pathX[i]);
            archive.writeInt(s.pathY[i]);
        }
    }
    archive.writeInt(s.backgroundColour);
    archive.writeInt(s.backgroundFit);
    archive.writeString(s.backgroundImage);
    archive.writeInt(s.borderStyle);
    archive.writeInt(s.borderWidth);
    archive.writeInt(s.borderColour);
}

// initRecord is cast to the init type of the action that type chooses, so it must be a record of
// that kind or null; the two control actions take none, and unknown types go to the base class.
sdk::PluginActionBase* AnimationObject::actionCreate(std::int32_t type, const void* initRecord)
{
    switch (type) {
    case kBackgroundAction:
        return new BackgroundAction(*this, static_cast<const BackgroundInit*>(initRecord));
    case kFramesAction:
        return new FramesAction(*this, static_cast<const FramesInit*>(initRecord));
    case kFrameControlAction:
        return new FrameControlAction(*this);
    case kPathAction:
        return new PathAction(*this, static_cast<const PathInit*>(initRecord));
    case kPathControlAction:
        return new PathControlAction(*this);
    case kBorderAction:
        return new BorderAction(*this, static_cast<const BorderInit*>(initRecord));
    default:
        return PluginObjectBase::actionCreate(type, initRecord);
    }
}

std::int32_t AnimationObject::actionTotal()
{
    return kActionTotal;
}

OvixBitmap* AnimationObject::actionImage(std::int32_t type)
{
    const CatalogueEntry* entry = findAction(type);
    return entry ? createImage(entry->bitmap) : nullptr;
}

const char* AnimationObject::actionName(std::int32_t type)
{
    const CatalogueEntry* entry = findAction(type);
    // An entry's text holds both the name (part 0) and the description (part 1); the chosen part
    // goes back through returnText. An unknown type answers null.
    return entry ? returnText(resourceStringPart(entry->text, 0)) : nullptr;
}

const char* AnimationObject::actionDescription(std::int32_t type)
{
    const CatalogueEntry* entry = findAction(type);
    return entry ? returnText(resourceStringPart(entry->text, 1)) : nullptr;
}

std::int32_t AnimationObject::actionExport(std::int32_t type)
{
    // The qualified name calls the namespace's free function, not this member again.
    return animation::actionExport(type);
}

std::int32_t AnimationObject::eventTotal()
{
    return kEventTotal;
}

OvixBitmap* AnimationObject::eventImage(std::int32_t type)
{
    const CatalogueEntry* entry = findEvent(type);
    return entry ? createImage(entry->bitmap) : nullptr;
}

const char* AnimationObject::eventName(std::int32_t type)
{
    const CatalogueEntry* entry = findEvent(type);
    return entry ? returnText(resourceStringPart(entry->text, 0)) : nullptr;
}

const char* AnimationObject::eventDescription(std::int32_t type)
{
    const CatalogueEntry* entry = findEvent(type);
    return entry ? returnText(resourceStringPart(entry->text, 1)) : nullptr;
}

void AnimationObject::resourcePrepare()
{
    // Both containers are cleared together so the indices in m_resourceIndex keep matching
    // m_resources; texts handed out by resourceGet are no longer valid after this.
    m_resources.clear();
    m_resourceIndex.clear();
}

// <PARAM NAME=Images VALUE="a.gif|b.gif">, full paths for a preview (flag set).
const char* AnimationObject::resourceGenerate(std::int32_t flag)
{
    // Entries are joined with the runtime's list separator; a nonzero flag keeps full paths, zero
    // keeps only each file's title. With no resources the value is empty.
    std::string line = std::string("<PARAM NAME=") + runtime::kParamImages + " VALUE=\"";
    for (std::size_t i = 0; i < m_resources.size(); ++i) {
        if (i > 0)
            line += runtime::kListSeparator;
        line += flag ? m_resources[i] : FileTitle(m_resources[i]);
    }
    line += "\">\r\n";
    return returnText(line);
}

std::int32_t AnimationObject::resourceTotal()
{
    // One more than the list, for the class file at index 0: two images answer 3.
    return static_cast<std::int32_t>(m_resources.size()) + 1;
}

// Index 0 is the object's applet class, which is published with the page.
const char* AnimationObject::resourceGet(std::int32_t index)
{
    if (index == 0)
        return returnText(m_studioFolder + runtime::pluginClassFile(kClassName));
    // Index i from 1 maps to m_resources[i - 1]; with 2 resources 0 to 2 are valid and 3 or a
    // negative index answers null. The pointer comes from the deque itself, not through
    // returnText.
    if (index < 0 || static_cast<std::size_t>(index) > m_resources.size())
        return nullptr;
    return m_resources[static_cast<std::size_t>(index) - 1].c_str();
}

std::int32_t AnimationObject::studioVersion()
{
    return 2;
}

std::int32_t AnimationObject::addResource(const std::string& path)
{
    // try_emplace stores the next position only for an unseen path; a repeat gets its existing
    // index and nothing is appended, so adding a, b, a answers 0, 1, 0. These indices are 0-based,
    // one below resourceGet's numbering.
    const auto [entry, added] = m_resourceIndex.try_emplace(path, static_cast<std::int32_t>(m_resources.size()));
    if (added)
        m_resources.push_back(path);
    return entry->second;
}

std::string AnimationObject::resolvePath(const std::string& name) const
{
    return ResolvePathIn(m_studioFolder, name);
}

}  // namespace tesk::animation

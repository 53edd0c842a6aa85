/*
 * Binds one plug-in library to a studio object record and answers for it. bind loads the library,
 * asking the user to locate it when loading fails, requires OvixCheck, looks up the exports by
 * name, then creates the plug-in's object and one action graph per event. Every later query first
 * checks that the object exists and that its export was found, so an unbound record or a missing
 * export answers empty text, zero or no image. Catalogue lookups send studio action codes and
 * event numbers to StudioCatalogue and the rest to the plug-in, caching icons and action names
 * until destroy. Resource passes refill the shared audio list, which audioParameter consumes and
 * empties, and serialize writes and reads the project record in one fixed field order.
 */
#include "studio/core/host/ObjectRecord.h"

#include "common/archive/Archive.h"
#include "common/path/PathRoutines.h"
#include "common/runtime/RuntimeContract.h"
#include "studio/core/actions/Action.h"
#include "studio/core/actions/ActionGraph.h"
#include "studio/core/expr/ExpressionEngine.h"
#include "studio/core/host/HostServices.h"
#include "studio/core/actions/PluginArchive.h"
#include "studio/core/host/PluginLibrary.h"
#include "studio/core/host/StudioCatalogue.h"
#include "studio/core/ports/FileChooserPort.h"
#include "studio/core/ports/MessagePort.h"

#include <limits>

#include <limits>

namespace tesk {

// The object exports, bound by name after OvixCheck. A missing one stays null and
// answers nothing.
struct ObjectRecord::Exports {
    OvixCreateFn create = nullptr;
    OvixImageFn image = nullptr;
    OvixClassFn className = nullptr;
    OvixDescriptionFn description = nullptr;
    OvixDestroyFn destroy = nullptr;
    OvixSizeGetFn sizeGet = nullptr;
    OvixSizeSetFn sizeSet = nullptr;
    OvixWizardFn wizard = nullptr;
    OvixSerializeFn serialize = nullptr;
    ActionTotalFn actionTotal = nullptr;
    ActionImageFn actionImage = nullptr;
    ActionNameFn actionName = nullptr;
    ActionDescriptionFn actionDescription = nullptr;
    ActionExportFn actionExport = nullptr;
    EventTotalFn eventTotal = nullptr;
    EventImageFn eventImage = nullptr;
    EventNameFn eventName = nullptr;
    EventDescriptionFn eventDescription = nullptr;
    ResourcePrepareFn resourcePrepare = nullptr;
    ResourceGenerateFn resourceGenerate = nullptr;
    ResourceTotalFn resourceTotal = nullptr;
    ResourceGetFn resourceGet = nullptr;
    StudioVersionFn studioVersion = nullptr;
};

namespace {

// More events than any plug-in declares; a plug-in answering more is refused
// rather than allowed to make the studio allocate without bound.
constexpr int kMaxEvents = 4096;

// The file chooser filter: description and pattern pairs separated by '|', offering .ovix files
// first and then all files.
const char* const kPluginFilter = "Ovix Files (*.ovix)|*.ovix|All Files (*.*)|*.*||";

// A null text from the plug-in becomes an empty string, so no std::string is ever built from null.
std::string copyText(const char* text)
{
    return text ? std::string(text) : std::string();
}

// Copies a plug-in bitmap into an Image16 only when both sides equal Image16::kSide; a bitmap of
// any other size gives no image. Either way the bitmap is handed back through ovixBitmapRelease,
// so it must not be touched afterwards.
std::optional<Image16> takeBitmap(OvixBitmap* bitmap)
{
    if (!bitmap)
        return std::nullopt;
    std::optional<Image16> image;
    if (bitmap->width == Image16::kSide && bitmap->height == Image16::kSide) {
        image.emplace();
        // The loop count comes from the image's own pixel array, so with matching sides exactly
        // that many of the plug-in's pixels are read.
        for (std::size_t i = 0; i < image->pixels.size(); ++i)
            image->pixels[i] = bitmap->pixels[i];
    }
    ovixBitmapRelease(bitmap);
    return image;
}

}  // namespace

// The engine and the export table exist from construction on, so engine() and the export null
// checks work before any bind.
ObjectRecord::ObjectRecord(const StudioPorts& ports)
    : m_engine(std::make_unique<ExpressionEngine>(ports.messages)),
      m_exports(std::make_unique<Exports>()),
      m_ports(ports)
{
    addSystemVariables();
}

// destroy tears down the graphs and the plug-in's object before the library goes away.
ObjectRecord::~ObjectRecord()
{
    destroy();
}

void ObjectRecord::addSystemVariables()
{
    // The engine formats PI with "%f" under the C locale, so it reads 3.141593 even
    // where the user's locale writes a decimal comma.
    m_engine->AddSystemVariables();
}

// ---- Binding ------------------------------------------------------------------

static std::string resolvePluginPath(const StudioPorts& ports, const std::string& path)
{
    // Without a studio folder the path is resolved on its own, otherwise relative to that folder.
    return ports.studioFolder.empty() ? ResolvePath(path) : ResolvePathIn(ports.studioFolder, path);
}

// The library wrapper is created on first use and reused afterwards; its load first unloads
// whatever it held.
bool ObjectRecord::loadLibrary(const std::string& path)
{
    if (!m_module)
        m_module = std::make_unique<PluginLibrary>();
    return m_module->load(path);
}

int ObjectRecord::bind(ObjectContext* context, const std::string& path, bool isMain)
{
    // A record bound before lets go of its plug-in first: its library must not be
    // unloaded under its own object and actions.
    destroy();
    m_context = context;
    m_isMain = isMain ? 1 : 0;

    // Each round resolves the current path and tries to load it. On failure the user is asked
    // whether to look for the file, and the chosen file becomes the next round's path. Only a
    // successful load leaves the loop; a refusal, a cancelled chooser or a missing port returns 0.
    std::string current = path;
    for (;;) {
        const std::string resolved = resolvePluginPath(m_ports, current);
        if (loadLibrary(resolved))
            break;
        if (!m_ports.messages)
            return 0;
        const auto answer = m_ports.messages->showMessage(
            "Unable to load Ovix file \"" + resolved + "\". Do you wish to try and find this file yourself?",
            MessagePort::Icon::Stop, MessagePort::Buttons::OkCancel);
        // Any answer other than Ok, or the lack of a file chooser port, gives up.
        if (answer != MessagePort::Answer::Ok || !m_ports.files)
            return 0;
        FileChooserPort::Request request;
        request.defaultExtension = "ovix";
        request.initialPath = current;
        request.filter = kPluginFilter;
        request.mustExist = true;
        std::optional<std::string> chosen = m_ports.files->chooseOpenFile(request);
        if (!chosen)
            return 0;
        current = *chosen;
    }

    // OvixCheck must exist and answer nonzero before any other export is looked up; otherwise
    // nothing is bound.
    auto check = m_module->function<OvixCheckFn>("OvixCheck");
    if (!check || check() == 0) {
        // Never used again: a library that is not a plug-in is unloaded at once.
        m_module->unload();
        return 0;
    }
    bindExports();

    // The plug-in receives this record as its host context along with the shared host service
    // table; if no object is created, the record stays unbound.
    m_instance = m_exports->create ? m_exports->create(this, &hostServices()) : nullptr;
    if (!m_instance) {
        // No object to answer for: forget the exports with the library.
        destroy();
        return 0;
    }
    // From here on the record's name is whatever OvixClass answers, replacing any name set before.
    m_name = className();

    // eventTotal already clamps a negative answer to 0, so only an oversized count is refused
    // here, which tears down the new object and the library.
    const int events = eventTotal();
    if (events > kMaxEvents) {
        destroy();
        return 0;
    }
    // createGraphs asks eventTotal again and builds graphs numbered 0 to events - 1.
    createGraphs();
    return 1;
}

void ObjectRecord::bindExports()
{
    const PluginLibrary& module = *m_module;
    Exports& e = *m_exports;
    // Each export is looked up under its fixed name. One the library lacks stays null, and each
    // method in this file that calls one checks for that first.
    e.create = module.function<OvixCreateFn>("OvixCreate");
    e.image = module.function<OvixImageFn>("OvixImage");
    e.className = module.function<OvixClassFn>("OvixClass");
    e.description = module.function<OvixDescriptionFn>("OvixDescription");
    e.destroy = module.function<OvixDestroyFn>("OvixDestroy");
    e.sizeGet = module.function<OvixSizeGetFn>("OvixSizeGet");
    e.sizeSet = module.function<OvixSizeSetFn>("OvixSizeSet");
    e.wizard = module.function<OvixWizardFn>("OvixWizard");
    e.serialize = module.function<OvixSerializeFn>("OvixSerialize");
    e.actionTotal = module.function<ActionTotalFn>("ActionTotal");
    e.actionImage = module.function<ActionImageFn>("ActionImage");
    e.actionName = module.function<ActionNameFn>("ActionName");
    e.actionDescription = module.function<ActionDescriptionFn>("ActionDescription");
    e.actionExport = module.function<ActionExportFn>("ActionExport");
    e.eventTotal = module.function<EventTotalFn>("EventTotal");
    e.eventImage = module.function<EventImageFn>("EventImage");
    e.eventName = module.function<EventNameFn>("EventName");
    e.eventDescription = module.function<EventDescriptionFn>("EventDescription");
    e.resourcePrepare = module.function<ResourcePrepareFn>("ResourcePrepare");
    e.resourceGenerate = module.function<ResourceGenerateFn>("ResourceGenerate");
    e.resourceTotal = module.function<ResourceTotalFn>("ResourceTotal");
    e.resourceGet = module.function<ResourceGetFn>("ResourceGet");
    e.studioVersion = module.function<StudioVersionFn>("StudioVersion");

    // The per-action exports, which every action of this object uses.
    m_actionEntry.create = module.function<ActionCreateFn>("ActionCreate");
    m_actionEntry.destroy = module.function<ActionDestroyFn>("ActionDestroy");
    m_actionEntry.edit = module.function<ActionEditFn>("ActionEdit");
    m_actionEntry.generate = module.function<ActionGenerateFn>("ActionGenerate");
    m_actionEntry.info = module.function<ActionInfoFn>("ActionInfo");
    m_actionEntry.serialize = module.function<ActionSerializeFn>("ActionSerialize");
    m_actionEntry.resourcePrepare = module.function<ActionResourcePrepareFn>("ActionResourcePrepare");
}

void ObjectRecord::createGraphs()
{
    const int events = eventTotal();
    // Earlier graphs are dropped before the new set is built, so the count matches the current
    // event total.
    m_graphs.clear();
    m_graphs.reserve(static_cast<std::size_t>(events));
    for (int number = 0; number < events; ++number)
        m_graphs.push_back(std::make_unique<ActionGraph>(this, number));
}

void ObjectRecord::destroyGraphs()
{
    // Later graphs first, and within a graph its own order: nothing refers across graphs.
    m_graphs.clear();
}

// Runs on a record never bound or already destroyed as well: each step checks what is there first.
void ObjectRecord::destroy()
{
    // Graphs go first, while the library their actions came from is still loaded; the plug-in's
    // object is destroyed next through OvixDestroy.
    destroyGraphs();
    if (m_instance) {
        if (m_exports->destroy)
            m_exports->destroy(m_instance);
        m_instance = nullptr;
    }
    // After unloading, the export table and action entry points are reset so no pointer into the
    // library remains. The icon and name caches are cleared because they hold the old plug-in's
    // answers.
    if (m_module)
        m_module->unload();
    *m_exports = Exports();
    m_actionEntry = ActionEntryPoints();
    m_actionImages.clear();
    m_actionNames.clear();
    m_eventImages.clear();
}

// ---- Reference count --------------------------------------------------------------

void ObjectRecord::addReference()
{
    // A count read from a file may be anything; it stops at the largest int.
    if (m_referenceCount >= 0 && m_referenceCount < std::numeric_limits<int>::max())
        ++m_referenceCount;
}

// A count at zero or below is left unchanged.
void ObjectRecord::releaseReference()
{
    if (m_referenceCount > 0)
        --m_referenceCount;
}

// ---- The plug-in's object ------------------------------------------------------

std::string ObjectRecord::className() const
{
    // Empty when unbound, when OvixClass is missing, or when it answers null.
    return m_instance && m_exports->className ? copyText(m_exports->className(m_instance)) : std::string();
}

std::string ObjectRecord::description() const
{
    return m_instance && m_exports->description ? copyText(m_exports->description(m_instance)) : std::string();
}

std::optional<Image16> ObjectRecord::image() const
{
    return m_instance && m_exports->image ? takeBitmap(m_exports->image(m_instance)) : std::nullopt;
}

// An unbound record or a missing OvixSizeGet answers a default Size.
Size ObjectRecord::size() const
{
    if (!m_instance || !m_exports->sizeGet)
        return {};
    OvixSize size = m_exports->sizeGet(m_instance);
    return {size.width, size.height};
}

// Without an object or OvixSizeSet the size is dropped; during loading, for instance, the width
// and height read from the file are then not kept.
void ObjectRecord::setSize(int width, int height)
{
    if (m_instance && m_exports->sizeSet)
        m_exports->sizeSet(m_instance, width, height);
}

std::string ObjectRecord::resolvePath(const std::string& name) const
{
    return resolvePluginPath(m_ports, name);
}

// The plug-in reads or writes its own data through an OvixArchive handle that PluginArchive::run
// wraps around the studio archive.
void ObjectRecord::serializePluginData(Archive& archive)
{
    if (m_instance && m_exports->serialize)
        PluginArchive::run(archive, [&](OvixArchive* handle) { m_exports->serialize(m_instance, handle); });
}

int ObjectRecord::runWizard()
{
    return m_instance && m_exports->wizard ? m_exports->wizard(m_instance) : 0;
}

// ---- Catalogue ------------------------------------------------------------------

int ObjectRecord::actionTotal() const
{
    return m_instance && m_exports->actionTotal ? m_exports->actionTotal(m_instance) : 0;
}

std::optional<Image16> ObjectRecord::actionImage(int code) const
{
    // Every box draws its type's icon: each is made once, as it never changes.
    const auto cached = m_actionImages.find(code);
    if (cached != m_actionImages.end())
        return cached->second;
    // Studio action codes take the catalogue's icon and other codes ask the plug-in. The result,
    // even no image, is cached until destroy, so a code the plug-in cannot draw is not asked
    // again.
    std::optional<Image16> image;
    if (StudioCatalogue::isStudioAction(code))
        image = StudioCatalogue::actionImage(code);
    else if (m_instance && m_exports->actionImage)
        image = takeBitmap(m_exports->actionImage(m_instance, code));
    m_actionImages.emplace(code, image);
    return image;
}

// Studio action names bypass the cache. Plug-in names are cached only once the object and the
// export exist, so an unbound record caches nothing here.
std::string ObjectRecord::actionName(int code) const
{
    if (StudioCatalogue::isStudioAction(code))
        return StudioCatalogue::actionName(code);
    if (!m_instance || !m_exports->actionName)
        return {};
    const auto cached = m_actionNames.find(code);
    if (cached != m_actionNames.end())
        return cached->second;
    // emplace returns the stored entry, so the answer is the cached copy of the plug-in's text.
    return m_actionNames.emplace(code, copyText(m_exports->actionName(m_instance, code))).first->second;
}

std::string ObjectRecord::actionDescription(int code) const
{
    if (StudioCatalogue::isStudioAction(code))
        return StudioCatalogue::actionDescription(code);
    return m_instance && m_exports->actionDescription ? copyText(m_exports->actionDescription(m_instance, code))
                                                      : std::string();
}

int ObjectRecord::actionExport(int code) const
{
    if (StudioCatalogue::isStudioAction(code))
        return StudioCatalogue::actionExport(code);
    return m_instance && m_exports->actionExport ? m_exports->actionExport(m_instance, code) : 0;
}

int ObjectRecord::eventTotal() const
{
    if (!m_instance || !m_exports->eventTotal)
        return 0;
    // A negative total is clamped to 0; for example, -1 gives no events and so no graphs.
    int total = m_exports->eventTotal(m_instance);
    return total < 0 ? 0 : total;
}

std::optional<Image16> ObjectRecord::eventImage(int number) const
{
    // Studio events take the catalogue's icon and other numbers the plug-in's; each result, even
    // no image, is cached by number until destroy.
    const auto cached = m_eventImages.find(number);
    if (cached != m_eventImages.end())
        return cached->second;
    std::optional<Image16> image;
    if (StudioCatalogue::isStudioEvent(number))
        image = StudioCatalogue::eventImage(number);
    else if (m_instance && m_exports->eventImage)
        image = takeBitmap(m_exports->eventImage(m_instance, number));
    m_eventImages.emplace(number, image);
    return image;
}

std::string ObjectRecord::eventName(int number) const
{
    if (StudioCatalogue::isStudioEvent(number))
        return StudioCatalogue::eventName(number);
    return m_instance && m_exports->eventName ? copyText(m_exports->eventName(m_instance, number)) : std::string();
}

std::string ObjectRecord::eventDescription(int number) const
{
    if (StudioCatalogue::isStudioEvent(number))
        return StudioCatalogue::eventDescription(number);
    return m_instance && m_exports->eventDescription ? copyText(m_exports->eventDescription(m_instance, number))
                                                     : std::string();
}

ActionGraph* ObjectRecord::eventGraph(int number) const
{
    // The bounds are those of the graphs actually built, so any number outside 0 to graphCount() -
    // 1 yields null.
    if (number < 0 || number >= graphCount())
        return nullptr;
    return m_graphs[static_cast<std::size_t>(number)].get();
}

// ---- Resources ------------------------------------------------------------------

void ObjectRecord::prepareResources()
{
    // Each pass starts from an empty audio list and index, so the list holds only what this pass
    // registers. The plug-in prepares first, then every action of every graph in order.
    m_audio.clear();
    m_audioIndex.clear();
    if (m_instance && m_exports->resourcePrepare)
        m_exports->resourcePrepare(m_instance);
    for (const auto& graph : m_graphs)
        for (const auto& action : graph->actions())
            action->PrepareResources();
}

// Answers a file's position in m_audio, adding it on first sight. For example, adding "a.wav",
// "b.wav" and then "a.wav" again answers 0, 1, 0 and leaves two entries.
int ObjectRecord::addAudioResource(const std::string& path)
{
    const auto [entry, added] = m_audioIndex.try_emplace(path, static_cast<int>(m_audio.size()));
    if (added)
        m_audio.push_back(path);
    return entry->second;
}

void ObjectRecord::collectResources(std::vector<std::string>& list)
{
    // The audio files go into the list first, then the plug-in's entries 0 to total - 1; a null
    // entry becomes an empty string.
    prepareResources();
    list.insert(list.end(), m_audio.begin(), m_audio.end());
    if (!m_instance || !m_exports->resourceTotal || !m_exports->resourceGet)
        return;
    const int total = m_exports->resourceTotal(m_instance);
    for (int i = 0; i < total; ++i)
        list.push_back(copyText(m_exports->resourceGet(m_instance, i)));
}

ObjectRecord::ActionFiles ObjectRecord::filesOf(Action& action)
{
    // A resource pass narrowed to one action: the plug-in prepares, then only the given action
    // registers, so m_audio ends up holding that action's files alone.
    m_audio.clear();
    m_audioIndex.clear();
    if (m_instance && m_exports->resourcePrepare)
        m_exports->resourcePrepare(m_instance);
    action.PrepareResources();
    ActionFiles files;
    files.audio = m_audio;
    if (!m_instance || !m_exports->resourceTotal || !m_exports->resourceGet)
        return files;
    // A list that ends early (a null entry) ends the reading, so that a wrong
    // total cannot keep the caller going.
    const int total = m_exports->resourceTotal(m_instance);
    // Plug-in entries start at index 1, leaving out entry 0.
    for (int i = 1; i < total; ++i) {
        const char* entry = m_exports->resourceGet(m_instance, i);
        if (!entry)
            break;
        files.plugin.emplace_back(entry);
    }
    return files;
}

std::string ObjectRecord::audioParameter(bool preview)
{
    std::string text;
    // The PARAM line appears only when audio was registered. Its files are joined with
    // runtime::kListSeparator, as full paths for a preview and as file titles otherwise.
    if (!m_audio.empty()) {
        text = std::string("<PARAM NAME=") + runtime::kParamAudio + " VALUE=\"";
        for (std::size_t i = 0; i < m_audio.size(); ++i) {
            if (i > 0)
                text += runtime::kListSeparator;
            text += preview ? m_audio[i] : FileTitle(m_audio[i]);
        }
        text += "\">\r\n";
    }
    if (m_instance && m_exports->resourceGenerate)
        text += copyText(m_exports->resourceGenerate(m_instance, preview ? 1 : 0));
    // Emptying the list means a second call without a new pass adds no audio line, only the
    // plug-in's own lines.
    m_audio.clear();
    m_audioIndex.clear();
    return text;
}

// ---- The main object record ----------------------------------------------------------

void ObjectRecord::serialize(Archive& archive)
{
    // Storing and loading keep one order: schema byte, plug-in data, name, reference count, width,
    // height, variables, then each event graph by number.
    if (archive.isStoring()) {
        archive.writeByte(m_currentSchema);
        serializePluginData(archive);
        archive.writeString(m_name);
        archive.writeInt(m_referenceCount);
        const Size current = size();
        archive.writeInt(current.cx);
        archive.writeInt(current.cy);
        writeVariables(archive);
    } else {
        // Without a project context the file counts as schema 1, so the schema byte is read. A
        // file schema of 0 has no such byte and loads as schema 0.
        const std::uint8_t fileSchema = m_context ? m_context->fileSchema() : 1;
        m_loadedSchema = fileSchema > 0 ? archive.readByte() : 0;
        serializePluginData(archive);
        m_name = archive.readString();
        // The count is taken as stored, even when negative or huge; addReference and
        // releaseReference then leave such values as they are or stop at the limits.
        m_referenceCount = archive.readInt();
        const int width = archive.readInt();
        const int height = archive.readInt();
        setSize(width, height);
        readVariables(archive);
    }
    for (const auto& graph : m_graphs)
        graph->Serialize(archive);
}

void ObjectRecord::writeVariables(Archive& archive)
{
    // The count written must equal the number of slots written below, because the reader takes it
    // as the number of name and help pairs that follow.
    archive.writeInt(m_engine->UsedSlotCount(kUserTable));
    for (int index = 0; index < ExpressionEngine::SlotCount; ++index) {
        if (const VariableSlot* slot = m_engine->Variable(index, kUserTable)) {
            archive.writeString(slot->name);
            archive.writeString(slot->help);
        }
    }
}

void ObjectRecord::readVariables(Archive& archive)
{
    // A negative count is reported as an end-of-file error. The remaining-bytes check then refuses
    // a count the archive cannot hold, before any variable is added.
    const std::int32_t count = archive.readInt();
    if (count < 0)
        throw ArchiveError(ArchiveError::Kind::EndOfFile, "negative variable count");
    // Each variable holds at least two string lengths.
    archive.requireRemaining(static_cast<std::uint64_t>(count), 2);
    for (std::int32_t i = 0; i < count; ++i) {
        const std::string name = archive.readString();
        const std::string description = archive.readString();
        // A name the engine refuses (a duplicate, a full table) adds nothing.
        m_engine->AddVariable(name, description, kUserTable, VariableSlot::User, -1, "", 0);
    }
}

// The returned pointer stays valid only until the next keepScratch call or a change made through
// scratchText.
const char* ObjectRecord::keepScratch(std::string text)
{
    m_scratch = std::move(text);
    return m_scratch.c_str();
}

}  // namespace tesk

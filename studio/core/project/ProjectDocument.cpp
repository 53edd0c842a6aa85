/*
 * Holds one project: a main object bound at construction and inserted objects kept in array order,
 * each with a page index equal to its position counted from 1. open, save and saveCopy all go
 * through serialize, which writes or reads the same layout: four summary strings, the schema
 * marker and byte, the HTML page path, the wizard flag, each inserted object's name and plug-in
 * path, then the main object's own data. Reference counts are not stored; they are rebuilt from
 * the graphs after loading. Observers hear changes through notify, and the wizard's per-event
 * chains live here between resetWizardChains calls.
 */
#include "studio/core/project/ProjectDocument.h"

#include "common/archive/Archive.h"
#include "common/archive/AtomicFile.h"
#include "common/path/PathRoutines.h"
#include "studio/core/actions/ActionGraph.h"
#include "studio/core/actions/StartAction.h"
#include "studio/core/host/ObjectRecord.h"
#include "studio/core/host/PluginTrust.h"
#include "studio/core/ports/MessagePort.h"
#include "studio/core/project/DocumentObserver.h"

#include <algorithm>
#include <sys/stat.h>
#include <unordered_map>

namespace tesk {

namespace {

const char* const kUnexpectedFormat = "Unexpected file format.";
const char* const kFailedToOpen = "Failed to open document.";
const char* const kFailedToSave = "Failed to save document.";
const char* const kRemoveRefused =
    "One or more actions make reference to this Ovix.  You must \nremove such references before removing this Ovix.";
const char* const kWizardQuestion =
    "Running the Wizard may destroy actions that you have manually edited! Are you sure you wish to do this?";

// The space between boxes of a chain that the wizard builds.
constexpr int kWizardSpacing = 20;

}  // namespace

ProjectDocument::ProjectDocument(const StudioPorts& ports)
    : m_mainObject(std::make_unique<ObjectRecord>(ports)), m_ports(ports)
{
    // A failed bind does not throw; it is recorded here, and open and newDocument then refuse.
    m_mainObjectLoaded = m_mainObject->bind(this, kMainPluginFile, true);
}

ProjectDocument::~ProjectDocument()
{
    destroyObjects();
}

void ProjectDocument::destroyObjects()
{
    // An action of the main object may belong to an inserted object's plug-in, so
    // every action goes before any plug-in object is destroyed or unloaded.
    m_mainObject->destroyGraphs();
    for (const auto& record : m_inserted)
        record->destroyGraphs();
    // Erasing from the front destroys the inserted objects in array order; the main object goes
    // last.
    while (!m_inserted.empty())
        m_inserted.erase(m_inserted.begin());
    m_mainObject.reset();
}

bool ProjectDocument::newDocument()
{
    // Nothing needs resetting in a fresh document, so the answer depends only on the main object's
    // binding.
    return mainObjectLoaded();
}

// ---- The project file ------------------------------------------------------------------

bool ProjectDocument::open(const std::string& path)
{
    MessagePort* messages = m_ports.messages;
    // Refused before the file is touched.
    if (!mainObjectLoaded()) {
        if (messages)
            messages->showStop(kFailedToOpen);
        return false;
    }
    try {
        FileStream stream(path, FileStream::Mode::Read);
        Archive archive(stream, Archive::Mode::Load);
        serialize(archive);
    } catch (const ArchiveError& error) {
        // EndOfFile covers a truncated file and an out-of-range inserted object count, and it
        // reads as "Unexpected file format."; every other kind, including a refused or unbindable
        // plug-in, reads as "Failed to open document.".
        if (messages)
            messages->showStop(error.kind() == ArchiveError::Kind::EndOfFile ? kUnexpectedFormat : kFailedToOpen);
        return false;
    }
    // The path and the clean mark are set only after the whole file was read; on failure
    // m_pathName is unchanged, but the data may already be partly replaced.
    m_pathName = path;
    setModified(false);
    return true;
}

bool ProjectDocument::save(const std::string& path)
{
    if (!saveCopy(path))
        return false;
    // Reached only when the copy was written, so a failed save keeps the old path and modified
    // mark.
    m_pathName = path;
    setModified(false);
    return true;
}

bool ProjectDocument::saveCopy(const std::string& path)
{
    try {
        // The whole file is built in memory first, so an error while serializing throws before
        // anything reaches path.
        MemoryStream stream;
        Archive archive(stream, Archive::Mode::Store);
        serialize(archive);
        writeFileAtomically(path, stream.bytes());
    } catch (const ArchiveError&) {
        if (m_ports.messages)
            m_ports.messages->showStop(kFailedToSave);
        return false;
    }
    return true;
}

void ProjectDocument::serialize(Archive& archive)
{
    if (archive.isStoring())
        storeFile(archive);
    else
        loadFile(archive);
}

void ProjectDocument::storeFile(Archive& archive)
{
    archive.writeString(m_firstName);
    archive.writeString(m_surname);
    archive.writeString(m_company);
    archive.writeString(m_description);
    // loadFile reads a schema byte only after this marker; without it the schema is taken as 0.
    archive.writeString(kSchemaMarker);
    archive.writeByte(m_currentSchema);
    archive.writeString(m_htmlPagePath);
    archive.writeInt(m_wizardEdited);
    archive.writeInt(static_cast<std::int32_t>(m_inserted.size()));
    int pageIndex = 0;
    for (const auto& record : m_inserted) {
        archive.writeString(record->name());
        archive.writeString(record->pluginPath());
        // Storing renumbers as it goes, so even saveCopy resets the page indices to positions from
        // 1, the same indices that loadInsertedObjects assigns when reading.
        record->setPageIndex(++pageIndex);
    }
    // The main object's data comes last; loadFile reads the fields in exactly this order.
    m_mainObject->serialize(archive);
}

void ProjectDocument::loadFile(Archive& archive)
{
    m_firstName = archive.readString();
    m_surname = archive.readString();
    m_company = archive.readString();
    m_description = archive.readString();
    const std::string marker = archive.readString();
    m_fileSchema = marker == kSchemaMarker ? archive.readByte() : 0;
    m_htmlPagePath = archive.readString();
    m_wizardEdited = archive.readInt();
    loadInsertedObjects(archive);
    m_mainObject->serialize(archive);
    // Rebuilt before observers hear FileLoaded, so they see counts that match the loaded graphs.
    recountReferences();
    notify({ChangeKind::FileLoaded});
}

void ProjectDocument::loadInsertedObjects(Archive& archive)
{
    // An out-of-range count is thrown as EndOfFile, so open reports it as an unexpected format.
    const std::int32_t count = archive.readInt();
    // Every inserted object binds a plug-in and holds a plug-in object, a far larger
    // cost than its few bytes in the file: more than a page could carry is refused.
    if (count < 0 || count > kMaxInsertedObjects)
        throw ArchiveError(ArchiveError::Kind::EndOfFile, "inserted object count out of range");
    // Each object holds at least two string lengths.
    archive.requireRemaining(static_cast<std::uint64_t>(count), 2);
    // Counting from 1 makes each page index equal to the object's position in the file.
    for (std::int32_t i = 1; i <= count; ++i) {
        const std::string name = archive.readString();
        const std::string path = archive.readString();
        // Asked before the library is loaded: loading alone runs its code.
        if (!plugin_trust::confirmProjectPlugin(m_ports, path))
            throw ArchiveError(ArchiveError::Kind::Generic, "plug-in refused: " + path);
        // insertObject appends at once, so objects read before a later failure stay in the
        // document; its default name and index are overwritten next.
        ObjectRecord* record = insertObject(path);
        if (!record)
            throw ArchiveError(ArchiveError::Kind::Generic, "cannot bind the plug-in " + path);
        record->setName(name);
        record->setPageIndex(i);
    }
}

// ---- Objects ----------------------------------------------------------------------------------

ObjectRecord* ProjectDocument::insertObject(const std::string& path)
{
    // Bound before joining the array, so a failed bind leaves m_inserted untouched and the record
    // is destroyed on return.
    auto record = std::make_unique<ObjectRecord>(m_ports);
    if (!record->bind(this, path, false))
        return nullptr;
    record->setName(kDefaultInsertedName);
    record->setPluginPath(path);
    m_inserted.push_back(std::move(record));
    // Only the new object needs its page index: the others keep theirs.
    m_inserted.back()->setPageIndex(static_cast<int>(m_inserted.size()));
    return m_inserted.back().get();
}

int ProjectDocument::objectPosition(const ObjectRecord* record) const
{
    // Compares pointers only; the main object, null and records of other documents all give -1.
    for (std::size_t i = 0; i < m_inserted.size(); ++i)
        if (m_inserted[i].get() == record)
            return static_cast<int>(i);
    return -1;
}

std::unique_ptr<ObjectRecord> ProjectDocument::takeObject(ObjectRecord* record)
{
    // Returns null for the main object or any record not in the array; otherwise the caller owns
    // the result.
    const int position = objectPosition(record);
    if (position < 0)
        return nullptr;
    std::unique_ptr<ObjectRecord> taken = std::move(m_inserted[static_cast<std::size_t>(position)]);
    m_inserted.erase(m_inserted.begin() + position);
    // Closes the gap: taking object 2 of 3 turns the third object's page index into 2.
    renumberObjects();
    return taken;
}

void ProjectDocument::putObject(int position, std::unique_ptr<ObjectRecord> record)
{
    // Out-of-range positions are clamped: with two objects, 5 appends at position 2 (page index
    // 3), and -1 inserts at the front.
    position = std::clamp(position, 0, static_cast<int>(m_inserted.size()));
    m_inserted.insert(m_inserted.begin() + position, std::move(record));
    renumberObjects();
}

bool ProjectDocument::checkPluginFile(const std::string& text) const
{
    // Resolved against the studio folder when one is set, otherwise by ResolvePath alone.
    const std::string resolved = m_ports.studioFolder.empty() ? ResolvePath(text)
                                                              : ResolvePathIn(m_ports.studioFolder, text);
    struct stat info {};
    // Only an existing regular file passes; an empty resolution, a folder, or a path that stat
    // cannot reach is refused with the message.
    if (!resolved.empty() && ::stat(resolved.c_str(), &info) == 0 && S_ISREG(info.st_mode))
        return true;
    if (m_ports.messages)
        m_ports.messages->showStop("The Ovix file '" + resolved + "' was not found!");
    return false;
}

ObjectRecord* ProjectDocument::insertObjectCommand(const std::string& text)
{
    ObjectRecord* record = insertObject(text);
    if (!record && m_ports.messages)
        m_ports.messages->showStop("Unable to load '" + text + "'. \nIt is not a Ovix file!");
    return record;
}

bool ProjectDocument::acceptObjectName(const std::string& name) const
{
    // The search covers every object, the main one included.
    const std::optional<std::string> refusal = objectNameRefusal(name, findObjectByName(name) != nullptr);
    if (!refusal)
        return true;
    if (m_ports.messages)
        m_ports.messages->showStop(*refusal);
    return false;
}

std::optional<std::string> ProjectDocument::objectNameRefusal(const std::string& name, bool taken)
{
    // Checked first, so a name that is both taken and holds '|' gets the '|' message.
    if (name.find('|') != std::string::npos)
        return "The name '" + name + "' cannot be used: '|' separates the names of the Ovixs on an HTML page.";
    if (taken)
        return "Another referenced Ovix already has the name '" + name + "'.";
    return std::nullopt;
}

ObjectRecord* ProjectDocument::findObjectByName(const std::string& name) const
{
    // The main object is checked before the inserted ones, and the first match in array order
    // wins.
    if (m_mainObject->name() == name)
        return m_mainObject.get();
    for (const auto& record : m_inserted)
        if (record->name() == name)
            return record.get();
    return nullptr;
}

ObjectRecord* ProjectDocument::findObjectByIndex(int pageIndex) const
{
    // Only inserted objects are searched, so the main object is never found by index, and 0 or a
    // negative index matches nothing.
    for (const auto& record : m_inserted)
        if (record->pageIndex() == pageIndex)
            return record.get();
    return nullptr;
}

ActionOwner* ProjectDocument::ownerByPageIndex(int pageIndex) const
{
    return findObjectByIndex(pageIndex);
}

bool ProjectDocument::canRemoveObject(const ObjectRecord* record) const
{
    // Silent refusal for a record outside the array (the main object included) or one with a
    // negative count.
    if (objectPosition(record) < 0 || record->referenceCount() < 0)
        return false;
    if (record->referenceCount() > 0) {
        if (m_ports.messages)
            m_ports.messages->showStop(kRemoveRefused);
        return false;
    }
    return true;
}

void ProjectDocument::renumberObjects()
{
    // Pre-increment makes the first object's index 1.
    int pageIndex = 0;
    for (const auto& record : m_inserted)
        record->setPageIndex(++pageIndex);
}

void ProjectDocument::recountReferences()
{
    // Only the document's own records get entries, so an action owned by anything else adds to no
    // count.
    std::unordered_map<const ActionOwner*, int> counts;
    counts[m_mainObject.get()] = 0;
    for (const auto& record : m_inserted)
        counts[record.get()] = 0;

    // Actions come in long runs of one owner: its count is looked up once a run.
    auto countActionsOf = [&counts](const ObjectRecord& record) {
        const ActionOwner* runOwner = nullptr;
        int* runCount = nullptr;
        for (int event = 0; event < record.graphCount(); ++event) {
            for (const auto& action : record.eventGraph(event)->actions()) {
                // Start actions are not counted toward any owner.
                if (action->isStart())
                    continue;
                // For example, ten consecutive actions of one owner cost a single lookup.
                if (action->owner() != runOwner) {
                    runOwner = action->owner();
                    const auto found = counts.find(runOwner);
                    // An owner without an entry gets a null pointer, and its whole run is skipped.
                    runCount = found != counts.end() ? &found->second : nullptr;
                }
                if (runCount)
                    ++*runCount;
            }
        }
    };
    countActionsOf(*m_mainObject);
    for (const auto& record : m_inserted)
        countActionsOf(*record);

    // Every record gets a count, which is zero when no action in any graph is its own.
    m_mainObject->setReferenceCount(counts[m_mainObject.get()]);
    for (const auto& record : m_inserted)
        record->setReferenceCount(counts[record.get()]);
}

// ---- Wizard -----------------------------------------------------------------------------------

bool ProjectDocument::confirmWizard() const
{
    // No question is asked when the graphs were never edited by hand, or when there is no message
    // port to ask with.
    if (!m_wizardEdited || !m_ports.messages)
        return true;
    return m_ports.messages->showMessage(kWizardQuestion, MessagePort::Icon::Question, MessagePort::Buttons::YesNo) ==
           MessagePort::Answer::Yes;
}

int ProjectDocument::appendWizardAction(int eventNumber, int typeCode, const void* init, int restart)
{
    // Every call marks the document modified, even one for event -1, which only answers 1.
    setModified(true);
    if (eventNumber == -1)
        return 1;
    ActionGraph* graph = m_mainObject->eventGraph(eventNumber);
    if (!graph)
        return 0;
    // operator[] creates the chain for an event not seen since resetWizardChains; restart sets it
    // to the start position and index 0.
    WizardChain& chain = m_wizardChains[eventNumber];
    if (restart) {
        graph->Restart();
        chain = {ActionGraph::kStartPosition, 0};
    }
    Action* last = graph->actionAt(chain.last);
    if (!last)
        return 0;
    // Moves down by the last box's height plus 20: a 30-high box takes y from 100 to 150. With
    // ActionType::None only this move happens, so the next action lands one more such step lower.
    chain.insertion.y += last->size().cy + kWizardSpacing;
    if (typeCode != ActionType::None) {
        Action* created = graph->CreateAction(m_mainObject.get(), typeCode, chain.insertion.x, chain.insertion.y, init);
        last->Connect(created);
        // The action just created is taken to be the graph's last, at count() - 1.
        chain.last = graph->count() - 1;
    }
    return 1;
}

// ---- Views ---------------------------------------------------------------------------------------

void ProjectDocument::addObserver(DocumentObserver* observer)
{
    // Null and already registered observers are ignored, so each observer hears a change once.
    if (observer && std::find(m_observers.begin(), m_observers.end(), observer) == m_observers.end())
        m_observers.push_back(observer);
}

void ProjectDocument::removeObserver(DocumentObserver* observer)
{
    // Removing an observer that was never added does nothing.
    m_observers.erase(std::remove(m_observers.begin(), m_observers.end(), observer), m_observers.end());
}

void ProjectDocument::notify(const DocumentChange& change)
{
    // Iterates over a copy, so an observer may add or remove observers during the call; one
    // removed meanwhile still gets this change.
    const std::vector<DocumentObserver*> observers = m_observers;
    for (DocumentObserver* observer : observers)
        observer->documentChanged(change);
}

void ProjectDocument::setModified(bool modified)
{
    // No notification when the flag already has this value.
    if (m_modified == modified)
        return;
    m_modified = modified;
    notify({ChangeKind::ModifiedChanged});
}

}  // namespace tesk

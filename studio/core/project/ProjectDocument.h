#pragma once

#include "studio/core/actions/Geometry.h"
#include "studio/core/host/ObjectContext.h"
#include "studio/core/project/DocumentChange.h"
#include "studio/core/ports/StudioPorts.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tesk {

class Archive;
class DocumentObserver;
class ObjectRecord;

// One open project: its main object (bound to the studio's own plug-in), the
// objects inserted by reference, the summary texts and the .tsk file. The
// operations never show a window of their own: questions and refusals go through
// the message port, and the windows drive the dialogs around them.
//
// The document is the project's data. Changes made while the user edits go
// through a ProjectEditor (studio/core/editing), which records them for Undo,
// marks the document modified and tells the observers; the setters here change
// the data alone.
class ProjectDocument : public ObjectContext {
public:
    // The plug-in file of the main object, in the studio folder.
    static constexpr const char* kMainPluginFile = "Tesk.ovix";
    static constexpr const char* kDefaultInsertedName = "InsertedOvix";
    static constexpr const char* kSchemaMarker = "*schema*";
    // More inserted objects than any page holds; a file with more is refused.
    static constexpr int kMaxInsertedObjects = 1024;

    // Binds the main object; mainObjectLoaded() tells whether that worked. The
    // ports are reached by reference and must outlive the document.
    explicit ProjectDocument(const StudioPorts& ports);
    // Destroys every event graph, then the inserted objects, then the main object.
    ~ProjectDocument() override;
    ProjectDocument(const ProjectDocument&) = delete;
    ProjectDocument& operator=(const ProjectDocument&) = delete;

    const StudioPorts& ports() const { return m_ports; }
    bool mainObjectLoaded() const { return m_mainObjectLoaded != 0; }
    // A new, empty project: only when the main object is bound.
    bool newDocument();

    // Reads the project file into this new document; false (after showing
    // "Unexpected file format." or "Failed to open document.") when it cannot be
    // read or the main object is not bound. A document that failed to open holds
    // part of the file and is to be discarded.
    bool open(const std::string& path);
    // Writes the project file by replacing it atomically; false (after showing
    // "Failed to save document.") when it could not be written, the previous file
    // being left as it was.
    bool save(const std::string& path);
    // Writes the project as it is to another file, leaving the document's own file
    // and its modified mark alone (a copy to send); false after the same message.
    bool saveCopy(const std::string& path);
    // Writes or reads the whole file at the archive's position. Throws ArchiveError.
    void serialize(Archive& archive);

    ObjectRecord& mainObject() { return *m_mainObject; }
    const ObjectRecord& mainObject() const { return *m_mainObject; }
    const std::vector<std::unique_ptr<ObjectRecord>>& insertedObjects() const { return m_inserted; }

    // Binds a new inserted object to the plug-in at path and appends it; null when
    // binding fails.
    ObjectRecord* insertObject(const std::string& path);
    // Takes an inserted object out of the project (its plug-in stays loaded), or
    // puts one back at its position; both renumber the inserted objects.
    std::unique_ptr<ObjectRecord> takeObject(ObjectRecord* record);
    void putObject(int position, std::unique_ptr<ObjectRecord> record);
    // The position of an inserted object in the array, or -1.
    int objectPosition(const ObjectRecord* record) const;
    // The steps of the Insert command around its dialogs. The plug-in file dialog's
    // OK: true when the file named by text (resolved against the studio folder)
    // exists, otherwise says "The Ovix file '...' was not found!".
    bool checkPluginFile(const std::string& text) const;
    // Inserts the object, or says "Unable to load '...'. \nIt is not a Ovix file!".
    ObjectRecord* insertObjectCommand(const std::string& text);
    // The Name dialog's OK: true when the name may be used and no object has it
    // yet, otherwise says why not.
    bool acceptObjectName(const std::string& name) const;
    // Why an object may not take this name, or nothing: when another object has it
    // (taken), and when it holds "|", which separates the names of the objects a
    // page's actions address, so that they would address the wrong ones.
    static std::optional<std::string> objectNameRefusal(const std::string& name, bool taken);
    ObjectRecord* findObjectByName(const std::string& name) const;
    ObjectRecord* findObjectByIndex(int pageIndex) const;
    ActionOwner* ownerByPageIndex(int pageIndex) const override;
    // Whether an inserted object may be removed: refused with a message while
    // actions refer to it, silently while its count is negative or it is not one.
    bool canRemoveObject(const ObjectRecord* record) const;
    // Inserted object i (in array order, from 1) gets page index i.
    void renumberObjects();
    // Every record's reference count becomes the number of actions it owns.
    void recountReferences();

    // Asks before running the wizard over actions edited by hand; false for No.
    bool confirmWizard() const;
    // Host service 5: appends an action below the last one appended to an event.
    int appendWizardAction(int eventNumber, int typeCode, const void* init, int restart) override;
    // Forgets where the wizard's chains end (before and after every wizard run).
    void resetWizardChains() { m_wizardChains.clear(); }

    bool wizardEdited() const { return m_wizardEdited != 0; }
    void setWizardEdited(bool edited) { m_wizardEdited = edited ? 1 : 0; }
    bool isModified() const { return m_modified; }
    // Tells the observers (ModifiedChanged) when the flag changes.
    void setModified(bool modified = true);
    // The schema of the records being read: that of the project file after loading.
    // Records from elsewhere (the clipboard) are always written with the current
    // schema, so their reader sets it while it reads them.
    std::uint8_t fileSchema() const override { return m_fileSchema; }
    std::uint8_t currentSchema() const { return m_currentSchema; }
    void setFileSchema(std::uint8_t schema) { m_fileSchema = schema; }

    const std::string& firstName() const { return m_firstName; }
    void setFirstName(const std::string& text) { m_firstName = text; }
    const std::string& surname() const { return m_surname; }
    void setSurname(const std::string& text) { m_surname = text; }
    const std::string& companyName() const { return m_company; }
    void setCompanyName(const std::string& text) { m_company = text; }
    const std::string& description() const { return m_description; }
    void setDescription(const std::string& text) { m_description = text; }
    const std::string& htmlPagePath() const { return m_htmlPagePath; }
    void setHtmlPagePath(const std::string& path) { m_htmlPagePath = path; }
    const std::string& lastPublishFolder() const { return m_lastPublishFolder; }
    void setLastPublishFolder(const std::string& folder) { m_lastPublishFolder = folder; }
    const std::string& pathName() const { return m_pathName; }
    // The file the next Save writes (a project restored from a recovery file).
    void setPathName(const std::string& path) { m_pathName = path; }

    void addObserver(DocumentObserver* observer);
    void removeObserver(DocumentObserver* observer);
    void notify(const DocumentChange& change);

private:
    void storeFile(Archive& archive);
    void loadFile(Archive& archive);
    void loadInsertedObjects(Archive& archive);
    void destroyObjects();

    // Where the wizard's chain of each event ends: the next insertion point and
    // the position of the last action appended.
    struct WizardChain {
        Point insertion;
        int last = -1;
    };
    std::vector<std::unique_ptr<ObjectRecord>> m_inserted;
    std::string m_htmlPagePath;
    std::string m_lastPublishFolder;
    std::string m_firstName;
    std::string m_surname;
    std::string m_company;
    std::string m_description;
    int m_wizardEdited = 0;
    std::uint8_t m_fileSchema = 1;
    std::uint8_t m_currentSchema = 1;
    std::unique_ptr<ObjectRecord> m_mainObject;
    int m_mainObjectLoaded = 0;

    const StudioPorts& m_ports;
    bool m_modified = false;
    std::map<int, WizardChain> m_wizardChains;
    std::string m_pathName;
    std::vector<DocumentObserver*> m_observers;
};

}  // namespace tesk

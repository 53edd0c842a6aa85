#pragma once

#include "plugin_sdk/OvixPlugin.h"
#include "studio/core/actions/ActionOwner.h"
#include "studio/core/actions/DrawingContext.h"
#include "studio/core/actions/Geometry.h"
#include "studio/core/host/ObjectContext.h"
#include "studio/core/ports/StudioPorts.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace tesk {

class Action;
class ActionGraph;
class Archive;
class ExpressionEngine;
class PluginLibrary;

// The studio's side of one plug-in object: the main object of a project or an
// inserted one. It owns the loaded plug-in library and the plug-in's object, the
// object's variables (its ExpressionEngine), its audio resource list and one
// ActionGraph per event; it is also the host context the plug-in passes back with
// every host service call. The ports are reached by reference: they belong to the
// application (or the test) and outlive every record.
class ObjectRecord : public ActionOwner {
public:
    // Variable tables of the expression engine.
    static constexpr int kUserTable = 0;
    static constexpr int kSystemTable = 2;

    // The record behind an action's owner (every owner in the studio is one).
    static ObjectRecord* of(ActionOwner* owner) { return dynamic_cast<ObjectRecord*>(owner); }

    // Fills the seven system variables.
    explicit ObjectRecord(const StudioPorts& ports);
    ~ObjectRecord() override;
    ObjectRecord(const ObjectRecord&) = delete;
    ObjectRecord& operator=(const ObjectRecord&) = delete;

    // Loads the plug-in at path (resolved against the studio folder), asking the user
    // to locate it when it cannot be loaded; requires OvixCheck, binds the other
    // exports, creates the plug-in's object and one graph per event. 1 bound, 0 not.
    int bind(ObjectContext* context, const std::string& path, bool isMain);
    // Destroys the event graphs, then the plug-in's object, then unloads the library.
    void destroy();
    // Destroys the event graphs only (the document does this for every object first,
    // since an action may belong to another object's plug-in).
    void destroyGraphs();
    bool isBound() const { return m_instance != nullptr; }

    const StudioPorts& ports() const { return m_ports; }
    ObjectContext* context() const override { return m_context; }
    bool isMain() const override { return m_isMain != 0; }
    OvixObjectHandle instance() const override { return m_instance; }
    const ActionEntryPoints& actionEntryPoints() const override { return m_actionEntry; }

    MessagePort* messages() const override { return m_ports.messages; }
    HintWordsPort* hints() const override { return m_ports.hints; }
    ActionEditorPort* actionEditor() const override { return m_ports.actionEditor; }
    std::string resolvePath(const std::string& name) const override;

    const std::string& name() const override { return m_name; }
    void setName(const std::string& name) { m_name = name; }
    const std::string& pluginPath() const { return m_pluginPath; }
    void setPluginPath(const std::string& path) { m_pluginPath = path; }
    int pageIndex() const override { return m_pageIndex; }
    void setPageIndex(int index) { m_pageIndex = index; }
    std::uint8_t loadedSchema() const { return m_loadedSchema; }

    // Number of existing actions (start actions aside) whose owner is this object.
    int referenceCount() const { return m_referenceCount; }
    void setReferenceCount(int count) { m_referenceCount = count; }
    // Adds one while the count is not negative (and below the largest count).
    void addReference() override;
    // Subtracts one while the count is above zero.
    void releaseReference() override;

    // The plug-in's object.
    std::string className() const override;
    std::string description() const;
    std::optional<Image16> image() const override;
    Size size() const;
    void setSize(int width, int height);
    int runWizard();
    // The plug-in's own part of the object record (OvixSerialize). Throws ArchiveError.
    void serializePluginData(Archive& archive);

    // The catalogue: the studio's own action types (2 to 12) and events (0 to 12)
    // merged with the plug-in's.
    int actionTotal() const;
    std::optional<Image16> actionImage(int code) const override;
    std::string actionName(int code) const override;
    std::string actionDescription(int code) const;
    int actionExport(int code) const;
    int eventTotal() const override;
    std::optional<Image16> eventImage(int number) const override;
    std::string eventName(int number) const override;
    std::string eventDescription(int number) const;

    // The graph of an event, or null for a number outside 0 ... graphCount() - 1.
    ActionGraph* eventGraph(int number) const;
    int graphCount() const { return static_cast<int>(m_graphs.size()); }

    ExpressionEngine& engine() override { return *m_engine; }
    const ExpressionEngine& engine() const { return *m_engine; }

    // Resources of a page: the audio list, filled by a resource pass.
    void prepareResources();
    int addAudioResource(const std::string& path) override;
    const std::vector<std::string>& audioResources() const { return m_audio; }
    // A resource pass, then the audio files and the plug-in's resources.
    void collectResources(std::vector<std::string>& list);
    // The files one action of this object registers on its own: the object's lists
    // are emptied, the action prepares its resources, and the audio list and the
    // plug-in's entries after its applet class are answered.
    struct ActionFiles {
        std::vector<std::string> audio;
        std::vector<std::string> plugin;
    };
    ActionFiles filesOf(Action& action);
    // The Audio PARAM line (full paths for a preview, file names otherwise) and the
    // plug-in's own resource lines; empties the audio list.
    std::string audioParameter(bool preview);

    // The main object record of a project file. Throws ArchiveError.
    virtual void serialize(Archive& archive);

    // The record's scratch text for host services: holds text until the next call.
    const char* keepScratch(std::string text);
    // That same text, for a result written in place.
    std::string& scratchText() { return m_scratch; }

private:
    struct Exports;

    bool loadLibrary(const std::string& path);
    void bindExports();
    void createGraphs();
    void addSystemVariables();
    void readVariables(Archive& archive);
    void writeVariables(Archive& archive);

    std::vector<std::unique_ptr<ActionGraph>> m_graphs;
    std::string m_scratch;
    int m_pageIndex = 0;
    std::uint8_t m_loadedSchema = 1;
    std::uint8_t m_currentSchema = 1;
    ObjectContext* m_context = nullptr;
    OvixObjectHandle m_instance = nullptr;
    std::unique_ptr<PluginLibrary> m_module;
    std::string m_name;
    std::string m_pluginPath;
    int m_referenceCount = 0;
    std::unique_ptr<ExpressionEngine> m_engine;
    int m_isMain = 0;
    std::vector<std::string> m_audio;
    // Where each audio file is in m_audio: a pass over many files stays linear.
    std::unordered_map<std::string, int> m_audioIndex;
    std::unique_ptr<Exports> m_exports;
    ActionEntryPoints m_actionEntry;
    mutable std::map<int, std::optional<Image16>> m_actionImages;
    // The plug-in's names of its action types, asked once each: every box, listing
    // and problem row names its type.
    mutable std::map<int, std::string> m_actionNames;
    mutable std::map<int, std::optional<Image16>> m_eventImages;
    const StudioPorts& m_ports;
};

// ObjectRecord::of for the actions of a graph, which come in long runs of one
// owner: the cast is made once a run.
class OwnerRecords {
public:
    ObjectRecord* of(ActionOwner* owner)
    {
        if (owner != m_owner) {
            m_owner = owner;
            m_record = ObjectRecord::of(owner);
        }
        return m_record;
    }

private:
    ActionOwner* m_owner = nullptr;
    ObjectRecord* m_record = nullptr;
};

}  // namespace tesk

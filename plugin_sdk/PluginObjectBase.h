#pragma once

#include "plugin_sdk/OvixPlugin.h"

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace tesk::sdk {

class PluginActionBase;

// The object that a plug-in hands to the studio from OvixCreate. Every object
// export forwards to one of the virtual operations below, declared in the slot
// order that plug-ins rely on; each answers what a plug-in without an override
// answers. Text results point into the object's scratch text (see scratch()).
class PluginObjectBase {
public:
    // Stores the host context and the kept host services (3 to 6 and 9 to 15);
    // the table itself need not outlive the call. Calls no service.
    PluginObjectBase(void* host, const OvixHostServices* services);
    PluginObjectBase(const PluginObjectBase&) = delete;
    PluginObjectBase& operator=(const PluginObjectBase&) = delete;

    virtual ~PluginObjectBase();                                                         // slot 0
    virtual OvixBitmap* image() = 0;                                                     // slot 1
    virtual const char* className() = 0;                                                 // slot 2
    virtual const char* description();                                                   // slot 3: null
    virtual OvixSize sizeGet();                                                          // slot 4
    virtual void sizeSet(std::int32_t width, std::int32_t height);                       // slot 5
    virtual std::int32_t wizard();                                                       // slot 6: 0
    virtual void serialize(OvixArchive* archive);                                        // slot 7: nothing
    virtual PluginActionBase* actionCreate(std::int32_t type, const void* initRecord);  // slot 8: null
    virtual std::int32_t actionTotal();                                                  // slot 9: 20
    virtual OvixBitmap* actionImage(std::int32_t type);                                  // slot 10: null
    virtual const char* actionName(std::int32_t type);                                   // slot 11: null
    virtual const char* actionDescription(std::int32_t type);                            // slot 12: null
    virtual std::int32_t actionExport(std::int32_t type);                                // slot 13: 1
    virtual void actionDestroy(PluginActionBase* action);                                // slot 14
    virtual std::int32_t eventTotal();                                                   // slot 15: 13
    virtual OvixBitmap* eventImage(std::int32_t type);                                   // slot 16: null
    virtual const char* eventName(std::int32_t type);                                    // slot 17: null
    virtual const char* eventDescription(std::int32_t type);                             // slot 18: null
    virtual void resourcePrepare();                                                      // slot 19: nothing
    virtual const char* resourceGenerate(std::int32_t flag);                             // slot 20: ""
    virtual std::int32_t resourceTotal();                                                // slot 21: 0
    virtual const char* resourceGet(std::int32_t index);                                 // slot 22: null
    virtual std::int32_t studioVersion();                                                // slot 23: 1

    // Copies text into the one text buffer of this object, shared with its
    // actions, and returns it: a text result stays valid only until the next
    // text-returning call on the object or on any of its actions.
    const char* returnText(const std::string& text);
    // That same buffer, for a text result built in place: a record is written into
    // it and its c_str() returned, without a copy.
    std::string& scratchText() { return m_scratch; }

    // The host services, called with the host context first. Text results are
    // copied at once; a service the studio did not supply answers empty, 0 or
    // (AddAudioResource) -1, no index.
    std::string actionHeader(std::int32_t actionType) const;                              // 3
    void appendActionHeader(std::string& out, std::int32_t actionType) const;            // 3
    std::string encodeParameter(const std::string& text, bool last) const;               // 4
    std::string encodeParameter(std::int32_t number, bool last) const;                   // 4, as "%i"
    // The same, appended to out: a record is built a parameter at a time.
    void appendParameter(std::string& out, const std::string& text, bool last) const;
    void appendParameter(std::string& out, std::int32_t number, bool last) const;
    // A number's parameter written at out, which has room for kNumberParameterRoom
    // bytes; answers its end (out itself without the host's encoding service). For
    // records built in a buffer of the plug-in's own: a record of numbers is then
    // copied once instead of a parameter at a time.
    static constexpr std::size_t kNumberParameterRoom = 12;
    char* writeParameter(char* out, std::int32_t number, bool last) const;
    std::int32_t appendWizardAction(std::int32_t eventNumber, std::int32_t actionType, const void* initRecord,
                                    bool restart) const;                                 // 5
    std::string expandEmbeddedText(const std::string& text) const;                       // 6
    std::optional<std::string> variableName(std::int32_t slot, std::int32_t table) const;         // 9
    std::optional<std::string> variableDescription(std::int32_t slot, std::int32_t table) const;  // 10
    void addVariable(const std::string& name, const std::string& description) const;     // 11
    bool renameVariable(std::int32_t slot, const std::string& newName, std::int32_t table) const;  // 12
    std::string pickVariable() const;                                                    // 13
    std::string pickFunction() const;                                                    // 14
    std::int32_t addAudioResource(const std::string& path) const;                        // 15

    void* hostContext() const { return m_host; }

private:
    static constexpr std::size_t kScratchCapacity = 4096;

    std::string m_scratch;
    OvixSize m_size{100, 100};
    void* m_host;
    decltype(OvixHostServices::actionHeader) m_actionHeader = nullptr;
    decltype(OvixHostServices::encodeParameter) m_encodeParameter = nullptr;
    decltype(OvixHostServices::appendWizardAction) m_appendWizardAction = nullptr;
    decltype(OvixHostServices::expandEmbeddedText) m_expandEmbeddedText = nullptr;
    decltype(OvixHostServices::variableName) m_variableName = nullptr;
    decltype(OvixHostServices::variableDescription) m_variableDescription = nullptr;
    decltype(OvixHostServices::addVariable) m_addVariable = nullptr;
    decltype(OvixHostServices::renameVariable) m_renameVariable = nullptr;
    decltype(OvixHostServices::pickVariable) m_pickVariable = nullptr;
    decltype(OvixHostServices::pickFunction) m_pickFunction = nullptr;
    decltype(OvixHostServices::addAudioResource) m_addAudioResource = nullptr;
};

// Inline: records of numbers write several an action, and the call would cost
// more than the digits.
inline char* PluginObjectBase::writeParameter(char* out, std::int32_t number, bool last) const
{
    if (!m_encodeParameter)
        return out;
    // A number's text has nothing the host would rewrite.
    char* end = std::to_chars(out, out + kNumberParameterRoom - 1, number).ptr;
    *end++ = last ? '|' : '~';
    return end;
}

// The handles that cross the C boundary are the objects themselves.
inline OvixObjectHandle toHandle(PluginObjectBase* object)
{
    return reinterpret_cast<OvixObjectHandle>(object);
}

inline PluginObjectBase* fromHandle(OvixObjectHandle handle)
{
    return reinterpret_cast<PluginObjectBase*>(handle);
}

}  // namespace tesk::sdk

#pragma once

#include "plugin_sdk/OvixPlugin.h"

#include <cstdint>

namespace tesk::sdk {

class PluginObjectBase;

// An action that a plug-in object creates for the studio's event graphs. Every
// action export forwards to one of the virtual operations below, in slot order.
// An action keeps its owner and must not outlive it; its text results live in the
// owner's scratch text.
class PluginActionBase {
public:
    explicit PluginActionBase(PluginObjectBase& owner) : m_owner(owner) {}
    PluginActionBase(const PluginActionBase&) = delete;
    PluginActionBase& operator=(const PluginActionBase&) = delete;

    virtual ~PluginActionBase() = default;                // slot 0
    virtual std::int32_t edit();                          // slot 1: 0, nothing changed
    virtual const char* generate();                       // slot 2: ""
    virtual const char* info();                           // slot 3: ""
    virtual void serialize(OvixArchive* archive);         // slot 4: nothing
    virtual void resourcePrepare();                       // slot 5: nothing

    PluginObjectBase& owner() const { return m_owner; }

private:
    PluginObjectBase& m_owner;
};

inline OvixActionHandle toHandle(PluginActionBase* action)
{
    return reinterpret_cast<OvixActionHandle>(action);
}

inline PluginActionBase* fromHandle(OvixActionHandle handle)
{
    return reinterpret_cast<PluginActionBase*>(handle);
}

}  // namespace tesk::sdk

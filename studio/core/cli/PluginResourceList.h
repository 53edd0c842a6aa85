#pragma once

#include "plugin_sdk/OvixPlugin.h"

#include <string>
#include <vector>

namespace tesk {

class ObjectRecord;

// The plug-in side of an object's resource list, reached through the exports of
// the library the object's actions are bound to. The check uses it to see which
// files one action registers: empty the list, let the action prepare, read it.
class PluginResourceList {
public:
    explicit PluginResourceList(const ObjectRecord& record);
    ~PluginResourceList();
    PluginResourceList(const PluginResourceList&) = delete;
    PluginResourceList& operator=(const PluginResourceList&) = delete;

    // Empties the plug-in's list (its ResourcePrepare).
    void clear();
    // The files registered since: every entry but the first, which is the
    // object's applet class.
    std::vector<std::string> files() const;

private:
    void* m_library = nullptr;
    OvixObjectHandle m_instance = nullptr;
    ResourcePrepareFn m_prepare = nullptr;
    ResourceTotalFn m_total = nullptr;
    ResourceGetFn m_get = nullptr;
};

}  // namespace tesk

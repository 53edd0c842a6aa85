#include "studio/core/cli/PluginResourceList.h"

#include "studio/core/host/ObjectRecord.h"

#include <dlfcn.h>

namespace tesk {

namespace {

// Any entry point of the object's library: the record keeps the action entry
// points it bound, and they tell which loaded library the object comes from.
const void* someEntryPoint(const ObjectRecord& record)
{
    const ActionEntryPoints& entry = record.actionEntryPoints();
    const void* candidates[] = {
        reinterpret_cast<const void*>(entry.create),   reinterpret_cast<const void*>(entry.destroy),
        reinterpret_cast<const void*>(entry.edit),     reinterpret_cast<const void*>(entry.generate),
        reinterpret_cast<const void*>(entry.info),     reinterpret_cast<const void*>(entry.serialize),
        reinterpret_cast<const void*>(entry.resourcePrepare),
    };
    for (const void* candidate : candidates)
        if (candidate)
            return candidate;
    return nullptr;
}

// The library that holds address, already loaded; null when there is none.
void* loadedLibraryHolding(const void* address)
{
    Dl_info info{};
    if (!address || ::dladdr(address, &info) == 0 || !info.dli_fname)
        return nullptr;
    return ::dlopen(info.dli_fname, RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD);
}

}  // namespace

PluginResourceList::PluginResourceList(const ObjectRecord& record) : m_instance(record.instance())
{
    if (!m_instance)
        return;
    m_library = loadedLibraryHolding(someEntryPoint(record));
    if (!m_library)
        return;
    m_prepare = reinterpret_cast<ResourcePrepareFn>(::dlsym(m_library, "ResourcePrepare"));
    m_total = reinterpret_cast<ResourceTotalFn>(::dlsym(m_library, "ResourceTotal"));
    m_get = reinterpret_cast<ResourceGetFn>(::dlsym(m_library, "ResourceGet"));
}

PluginResourceList::~PluginResourceList()
{
    if (m_library)
        ::dlclose(m_library);
}

void PluginResourceList::clear()
{
    if (m_prepare)
        m_prepare(m_instance);
}

std::vector<std::string> PluginResourceList::files() const
{
    std::vector<std::string> result;
    if (!m_total || !m_get)
        return result;
    const int total = m_total(m_instance);
    // A list that ends early (a null entry) ends the reading, so that a wrong
    // total cannot keep the check going.
    for (int i = 1; i < total; ++i) {
        const char* entry = m_get(m_instance, i);
        if (!entry)
            break;
        result.emplace_back(entry);
    }
    return result;
}

}  // namespace tesk

#include "studio/core/host/PluginLibrary.h"

#include <dlfcn.h>

namespace tesk {

PluginLibrary::~PluginLibrary()
{
    unload();
}

bool PluginLibrary::load(const std::string& path)
{
    unload();
    if (path.empty())
        return false;
    // RTLD_LOCAL keeps the exports of two plug-ins apart: both define OvixCheck & co.
    m_handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    return m_handle != nullptr;
}

void PluginLibrary::unload()
{
    if (m_handle) {
        ::dlclose(m_handle);
        m_handle = nullptr;
    }
}

void* PluginLibrary::symbol(const char* name) const
{
    return m_handle ? ::dlsym(m_handle, name) : nullptr;
}

}  // namespace tesk

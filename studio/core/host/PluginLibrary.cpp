#include "studio/core/host/PluginLibrary.h"

#include <dlfcn.h>

namespace tesk {

namespace {

// Under the address sanitizer's leak check a module stays mapped after it is
// closed: a plug-in that brings in libraries of its own (Tesk.ovix brings Qt into
// a program that has none) would otherwise take them along when it goes, and
// their global data would be reported as leaked.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kKeepMapped = RTLD_NODELETE;
#else
constexpr int kKeepMapped = 0;
#endif

}  // namespace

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
    m_handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | kKeepMapped);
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

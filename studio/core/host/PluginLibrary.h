#pragma once

#include <string>

namespace tesk {

// A plug-in shared library loaded by path; unloaded when destroyed.
class PluginLibrary {
public:
    PluginLibrary() = default;
    ~PluginLibrary();
    PluginLibrary(const PluginLibrary&) = delete;
    PluginLibrary& operator=(const PluginLibrary&) = delete;

    // False when the file cannot be loaded as a shared library.
    bool load(const std::string& path);
    void unload();
    bool isLoaded() const { return m_handle != nullptr; }

    // The export of that name, or null.
    void* symbol(const char* name) const;
    template <typename Function>
    Function function(const char* name) const
    {
        return reinterpret_cast<Function>(symbol(name));
    }

private:
    void* m_handle = nullptr;
};

}  // namespace tesk

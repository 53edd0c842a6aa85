#include "studio/ui/platform/StudioModule.h"

#include "common/path/PathRoutines.h"

#include <dlfcn.h>

#include <cstdio>
#include <string>

namespace tesk {

void* studioModuleEntry(const char* module, const char* entry, const char* what)
{
    const std::string path = StudioFolder() + module;
    // The modules are built with the executable, so a function they call is bound
    // on its first call rather than all of Qt's at once before the window shows.
    void* loaded = ::dlopen(path.c_str(), RTLD_LAZY | RTLD_LOCAL);
    void* found = loaded ? ::dlsym(loaded, entry) : nullptr;
    if (!found)
        std::fprintf(stderr, "Cannot load the %s from %s: %s\n", what, path.c_str(), ::dlerror());
    return found;
}

}  // namespace tesk

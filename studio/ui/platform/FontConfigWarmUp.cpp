#include "studio/ui/platform/FontConfigWarmUp.h"

#include <dlfcn.h>

#include <system_error>

namespace tesk {

FontConfigWarmUp::FontConfigWarmUp()
{
    // Loaded here, before the studio's module: the loader serialises loading, so
    // a thread that loaded fontconfig itself would wait for all of Qt first. The
    // same library is the one Qt's own dependency on it binds to.
    m_library = ::dlopen("libfontconfig.so.1", RTLD_LAZY | RTLD_LOCAL);
    if (!m_library)
        return;
    using Init = int (*)();
    auto init = reinterpret_cast<Init>(::dlsym(m_library, "FcInit"));
    if (!init)
        return;
    try {
        m_thread = std::thread(init);
    } catch (const std::system_error&) {
        // No thread to be had: Qt reads the configuration itself when it first needs it.
    }
}

FontConfigWarmUp::~FontConfigWarmUp()
{
    if (m_thread.joinable())
        m_thread.join();
    if (m_library)
        ::dlclose(m_library);
}

}  // namespace tesk

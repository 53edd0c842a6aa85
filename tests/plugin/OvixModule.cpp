#include "tests/plugin/OvixModule.h"

#include <cstdlib>
#include <dlfcn.h>

namespace tesk::test {

std::string OvixModule::path()
{
    const char* folder = std::getenv("TESK_STUDIO_DIR");
    return std::string(folder ? folder : ".") + "/Tesk.ovix";
}

OvixModule::OvixModule()
{
    // Kept mapped under the leak check, as the studio's own loader does: closing it
    // would unload the Qt libraries it brings into this Qt-free test program.
#if defined(__SANITIZE_ADDRESS__)
    m_library = ::dlopen(path().c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
#else
    m_library = ::dlopen(path().c_str(), RTLD_NOW | RTLD_LOCAL);
#endif
    if (!m_library) {
        const char* reason = ::dlerror();
        m_error = reason ? reason : "cannot load " + path();
        return;
    }
#define TESK_BIND_EXPORT(name)                                                     \
    name = reinterpret_cast<name##Fn>(::dlsym(m_library, #name));                  \
    if (!name)                                                                     \
        m_error += std::string(m_error.empty() ? "missing export " : ", ") + #name;
    OVIX_EXPORT_LIST(TESK_BIND_EXPORT)
#undef TESK_BIND_EXPORT
}

OvixModule::~OvixModule()
{
    if (m_library)
        ::dlclose(m_library);
}

}  // namespace tesk::test

#pragma once

#include "plugin_sdk/OvixPlugin.h"

#include <string>

namespace tesk::test {

// Tesk.ovix loaded by path from the studio folder (TESK_STUDIO_DIR) with dlopen,
// every export bound by name.
class OvixModule {
public:
    OvixModule();
    ~OvixModule();
    OvixModule(const OvixModule&) = delete;
    OvixModule& operator=(const OvixModule&) = delete;

    // Empty when the module and all 41 exports were found, else what was missing.
    const std::string& error() const { return m_error; }
    static std::string path();

#define TESK_DECLARE_EXPORT(name) name##Fn name = nullptr;
    OVIX_EXPORT_LIST(TESK_DECLARE_EXPORT)
#undef TESK_DECLARE_EXPORT

    void* library() const { return m_library; }

private:
    void* m_library = nullptr;
    std::string m_error;
};

}  // namespace tesk::test

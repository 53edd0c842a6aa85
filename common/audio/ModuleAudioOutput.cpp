#include "common/audio/ModuleAudioOutput.h"

#include <dlfcn.h>

namespace tesk {

namespace {

// The module is loaded once per path and stays loaded: the Qt Multimedia it
// brings in keeps state of its own (devices, backends, the message filter the
// module installs), which must not go while the process runs. dlopen of a path
// already loaded answers the same handle.
const TeskAudioFunctions* loadModule(const std::string& path)
{
    if (path.empty())
        return nullptr;
    void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        return nullptr;
    auto entry = reinterpret_cast<TeskAudioModuleEntry>(::dlsym(handle, TESK_AUDIO_MODULE_ENTRY));
    const TeskAudioFunctions* module = entry ? entry() : nullptr;
    if (!module || module->version != TESK_AUDIO_MODULE_VERSION) {
        ::dlclose(handle);
        return nullptr;
    }
    return module;
}

}  // namespace

ModuleAudioOutput::ModuleAudioOutput(std::string modulePath) : m_modulePath(std::move(modulePath)) {}

ModuleAudioOutput::~ModuleAudioOutput()
{
    if (m_output)
        m_module->destroy(m_output);
}

bool ModuleAudioOutput::hasSoundDevice(const std::string& modulePath)
{
    const TeskAudioFunctions* module = loadModule(modulePath);
    return module && module->hasSoundDevice();
}

bool ModuleAudioOutput::ensureOutput()
{
    if (m_output)
        return true;
    if (!m_module)
        m_module = loadModule(m_modulePath);
    if (m_module)
        m_output = m_module->create();
    return m_output != nullptr;
}

bool ModuleAudioOutput::playLooped(const std::string& path)
{
    m_finished = nullptr;
    return ensureOutput() && m_module->playLooped(m_output, path.c_str());
}

bool ModuleAudioOutput::playOnce(const std::string& path, Finished finished)
{
    m_finished = nullptr;
    if (!ensureOutput())
        return false;
    m_finished = std::move(finished);
    if (m_module->playOnce(m_output, path.c_str(), &ModuleAudioOutput::told, this))
        return true;
    m_finished = nullptr;
    return false;
}

void ModuleAudioOutput::stop()
{
    m_finished = nullptr;
    if (m_output)
        m_module->stop(m_output);
}

// Finished may destroy this output: it is moved out first, and nothing of the
// output is touched after it.
void ModuleAudioOutput::told(void* context)
{
    auto* self = static_cast<ModuleAudioOutput*>(context);
    Finished finished = std::move(self->m_finished);
    self->m_finished = nullptr;
    if (finished)
        finished();
}

}  // namespace tesk

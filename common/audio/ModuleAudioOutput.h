#pragma once

#include "common/audio/AudioModule.h"
#include "common/audio/AudioOutput.h"

#include <string>

namespace tesk {

// An AudioOutput that plays through the sound module (AudioModule.h) found at a
// path, loaded on the first sound. When the module cannot be loaded nothing
// plays: the play functions answer false and nothing is printed.
class ModuleAudioOutput : public AudioOutput {
public:
    explicit ModuleAudioOutput(std::string modulePath);
    ~ModuleAudioOutput() override;
    ModuleAudioOutput(const ModuleAudioOutput&) = delete;
    ModuleAudioOutput& operator=(const ModuleAudioOutput&) = delete;

    bool playLooped(const std::string& path) override;
    bool playOnce(const std::string& path, Finished finished) override;
    void stop() override;

    // True when the module at modulePath loads and the machine has a sound device.
    static bool hasSoundDevice(const std::string& modulePath);

private:
    bool ensureOutput();
    static void told(void* context);

    std::string m_modulePath;
    const TeskAudioFunctions* m_module = nullptr;
    void* m_output = nullptr;
    Finished m_finished;
};

}  // namespace tesk

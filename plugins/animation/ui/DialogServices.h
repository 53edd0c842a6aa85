#pragma once

#include "common/audio/AudioOutput.h"
#include "plugins/animation/ui/FileBrowse.h"

#include <functional>
#include <memory>

namespace tesk::animation {

struct Histories;

// What the dialogs that open further dialogs need from the plug-in: the shared
// histories, the resolution of project file names and a sound output for each
// audio preview.
struct DialogServices {
    Histories& histories;
    PathResolver resolve;
    std::function<std::unique_ptr<AudioOutput>()> audioOutput;
};

}  // namespace tesk::animation

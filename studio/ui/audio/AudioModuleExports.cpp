// The C face of libtesk_qtaudio.so (common/audio/AudioModule.h): QtAudioOutput
// behind plain functions, so that the studio and its plug-in load Qt Multimedia
// only with their first sound. No C++ exception leaves these functions.
#include "common/audio/AudioModule.h"
#include "studio/ui/audio/QtAudioOutput.h"

namespace tesk {
namespace {

QtAudioOutput* outputOf(void* output)
{
    return static_cast<QtAudioOutput*>(output);
}

void* create() noexcept
{
    try {
        return new QtAudioOutput;
    } catch (...) {
        return nullptr;
    }
}

void destroy(void* output) noexcept
{
    delete outputOf(output);
}

int playLooped(void* output, const char* path) noexcept
{
    try {
        return outputOf(output)->playLooped(path);
    } catch (...) {
        return 0;
    }
}

int playOnce(void* output, const char* path, TeskAudioFinished finished, void* context) noexcept
{
    try {
        return outputOf(output)->playOnce(path, [finished, context] { finished(context); });
    } catch (...) {
        return 0;
    }
}

void stop(void* output) noexcept
{
    outputOf(output)->stop();
}

int hasSoundDevice() noexcept
{
    try {
        return QtAudioOutput::hasSoundDevice();
    } catch (...) {
        return 0;
    }
}

const TeskAudioFunctions kFunctions = {TESK_AUDIO_MODULE_VERSION, create, destroy, playLooped, playOnce, stop,
                                       hasSoundDevice};

}  // namespace
}  // namespace tesk

extern "C" __attribute__((visibility("default"))) const TeskAudioFunctions* TeskAudioModule()
{
    return &tesk::kFunctions;
}

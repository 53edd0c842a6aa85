#pragma once

#include <functional>
#include <string>

namespace tesk {

// Where an AudioPlayer sends the WAVE files it makes. The studio and the plug-in
// play them through the sound module (ModuleAudioOutput); tests record the calls.
//
// Starting a playback replaces the one before without reporting its end. A
// machine without a sound device plays nothing and answers false, quietly.
class AudioOutput {
public:
    // Told once when a one-shot playback has ended by itself (or could not go on),
    // always later from the event loop, never from inside playOnce or stop.
    using Finished = std::function<void()>;

    virtual ~AudioOutput() = default;

    // Plays the WAVE file over and over until stop(); false when nothing plays.
    virtual bool playLooped(const std::string& path) = 0;
    // Plays the WAVE file once; false when nothing plays (finished is then never told).
    virtual bool playOnce(const std::string& path, Finished finished) = 0;
    // Ends any playback; its finished is not told. Harmless when nothing plays.
    virtual void stop() = 0;
};

}  // namespace tesk

#pragma once

#include "common/audio/AudioOutput.h"

#include <memory>
#include <string>

namespace tesk {

// Lets the user hear a Sun audio file while editing: the file is converted into a
// temporary 8-bit PCM WAVE file, which the output plays. One player per dialog or
// action that previews sound; it owns its temporary file and removes it on the
// next conversion and when it is destroyed.
class AudioPlayer {
public:
    using Finished = AudioOutput::Finished;

    // Without an output the player checks and converts but plays nothing.
    explicit AudioPlayer(std::unique_ptr<AudioOutput> output = nullptr);
    ~AudioPlayer();
    AudioPlayer(const AudioPlayer&) = delete;
    AudioPlayer& operator=(const AudioPlayer&) = delete;

    // True when the file is a Sun audio file the studio accepts: 8000 Hz, mono, µ-law.
    static bool check(const std::string& path);

    // Converts the file into a new temporary WAVE file, removing the previous one
    // first. False when a file cannot be opened or written or the header is refused;
    // no temporary file is left behind then.
    bool convert(const std::string& path);

    // Stops any playback, converts the file and plays it, looped or once; finished
    // is told when a one-shot playback ends. Nothing happens for an empty path.
    // True when the sound is playing.
    bool play(const std::string& path, bool loop, Finished finished = {});

    // Plays the temporary file of the last conversion, if there is one.
    bool start(bool loop, Finished finished = {});

    // Ends any playback.
    void stop();

    // The temporary WAVE file, or "" when there is none.
    const std::string& temporaryPath() const { return m_temporaryPath; }
    // The mode of the last playback.
    bool loops() const { return m_loop; }

private:
    void removeTemporaryFile();

    std::unique_ptr<AudioOutput> m_output;
    std::string m_temporaryPath;
    bool m_loop = false;
};

}  // namespace tesk

#pragma once

#include "common/audio/AudioOutput.h"

#include <QObject>

#include <memory>

class QSoundEffect;

namespace tesk {

// Plays WAVE previews on the default sound device with Qt Multimedia. Without a
// sound device nothing plays and nothing is printed. A one-shot playback tells
// its Finished from the event loop when the sound has ended. It lives in the
// sound module (AudioModuleExports.cpp), which the studio and the plug-in load
// with their first sound.
class QtAudioOutput : public QObject, public AudioOutput {
    Q_OBJECT

public:
    // Owned by its AudioPlayer, so it takes no parent.
    QtAudioOutput();
    ~QtAudioOutput() override;

    bool playLooped(const std::string& path) override;
    bool playOnce(const std::string& path, Finished finished) override;
    void stop() override;

    // True while a sound is loading or playing.
    bool isPlaying() const { return m_effect != nullptr; }

    // True when the machine has a sound device to play on.
    static bool hasSoundDevice();

private:
    bool begin(const std::string& path, int loopCount, Finished finished);
    bool hasEnded() const;
    void effectChanged();
    void end(unsigned playback);

    std::unique_ptr<QSoundEffect> m_effect;
    Finished m_finished;
    // Numbers the playbacks, so that the end of a replaced one is ignored.
    unsigned m_playback = 0;
};

}  // namespace tesk

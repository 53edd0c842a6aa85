#pragma once

#include "common/audio/AudioPlayer.h"
#include "plugins/animation/ui/FileBrowse.h"

#include <QDialog>

#include <memory>
#include <string>

class QComboBox;
class QToolButton;

namespace tesk::animation {

struct Histories;

// One frame of a sequence: its image, and optionally an audio file and a URL.
struct FrameEntry {
    std::string image;
    std::string audio;
    std::string url;
};

// "Frame Properties": the image, audio and URL of one frame, each offered from
// its history. The audio can be heard with the play/stop button; a file that is
// not Sun audio (8000 Hz, mono, µ-law) is refused.
class FramePropertiesDialog : public QDialog {
    Q_OBJECT

public:
    FramePropertiesDialog(const FrameEntry& frame, Histories& histories, PathResolver resolve,
                          std::unique_ptr<AudioOutput> output, QWidget* parent = nullptr);
    ~FramePropertiesDialog() override;

    const FrameEntry& frame() const { return m_frame; }

    QComboBox* image() const { return m_image; }
    QComboBox* audio() const { return m_audio; }
    QComboBox* url() const { return m_url; }
    QToolButton* playButton() const { return m_play; }
    bool isPlaying() const { return m_playing; }

    void accept() override;
    void done(int result) override;

private:
    void playOrStop();
    void stopPlaying();
    void showPlaying(bool playing);
    // True when the audio text is empty or names a Sun audio file the plug-in
    // accepts; else the message is shown.
    bool checkAudio();

    FrameEntry m_frame;
    Histories& m_histories;
    PathResolver m_resolve;
    AudioPlayer m_player;
    bool m_playing = false;
    QComboBox* m_image;
    QComboBox* m_audio;
    QComboBox* m_url;
    QToolButton* m_play;
};

}  // namespace tesk::animation

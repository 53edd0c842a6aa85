#pragma once

#include <QDialog>

#include <memory>
#include <string>

class QCheckBox;
class QComboBox;
class QRadioButton;
class QToolButton;

namespace tesk {

class AudioAction;
class AudioPlayer;
class DialogHistories;
class FileChooserPort;
class MessagePort;

// "Audio": the Sun audio file (offered from the audio history), start or stop,
// repeat, and a button that plays the file with the studio's audio player.
class AudioDialog : public QDialog {
    Q_OBJECT

public:
    struct Services {
        DialogHistories& histories;
        MessagePort& messages;
        FileChooserPort* files = nullptr;  // none: "..." does nothing
        std::string studioFolder;          // relative file names resolve against it
    };

    AudioDialog(const AudioAction& action, Services services, QWidget* parent = nullptr);
    ~AudioDialog() override;

    void apply(AudioAction& action) const;

    QComboBox* fileField() const { return m_file; }
    QRadioButton* startButton() const { return m_start; }
    QRadioButton* stopButton() const { return m_stop; }
    QCheckBox* repeatBox() const { return m_repeat; }
    QToolButton* playButton() const { return m_play; }
    QToolButton* browseFileButton() const { return m_browse; }
    bool isPlaying() const { return m_playing; }

    void accept() override;
    void done(int result) override;

private:
    std::string resolvedFile() const;
    void browse();
    void togglePlay();
    void setPlaying(bool playing);
    void updateControls();

    Services m_services;
    QComboBox* m_file;
    QToolButton* m_browse;
    QRadioButton* m_start;
    QRadioButton* m_stop;
    QCheckBox* m_repeat;
    QToolButton* m_play;
    std::unique_ptr<AudioPlayer> m_player;
    bool m_playing = false;
    unsigned m_playback = 0;
};

}  // namespace tesk

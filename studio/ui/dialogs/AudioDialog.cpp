/*
 * Edits an Audio action and lets the file be heard before OK. The dialog owns an AudioPlayer whose
 * output is the sound module in the studio folder. togglePlay starts and stops that player and
 * numbers each playback. Relative file names resolve against the studio folder given in Services.
 * accept refuses a start whose file AudioPlayer::check rejects, and done and the destructor stop
 * any sound.
 */
#include "studio/ui/dialogs/AudioDialog.h"

#include "common/audio/AudioPlayer.h"
#include "common/audio/ModuleAudioOutput.h"
#include "common/path/PathRoutines.h"
#include "studio/core/actions/builtin/AudioAction.h"
#include "studio/core/cli/ProjectCheck.h"
#include "studio/core/ports/FileChooserPort.h"
#include "studio/core/ports/MessagePort.h"
#include "studio/ui/dialogs/DialogHistories.h"
#include "studio/ui/dialogs/DialogText.h"
#include "studio/ui/shell/StudioFolder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

namespace tesk {

namespace {

// The sound module lies in the studio folder; it is loaded with the first sound.
std::string soundModulePath()
{
    // encodeName turns the Qt path into the file system's 8-bit form for the module loader.
    return QFile::encodeName(studioFile(QStringLiteral(TESK_AUDIO_MODULE_FILE))).toStdString();
}

}  // namespace

AudioDialog::AudioDialog(const AudioAction& action, Services services, QWidget* parent)
    : QDialog(parent), m_services(std::move(services)), m_file(new QComboBox(this)),
      m_browse(browseButton(this, QStringLiteral("browse"))),
      m_start(new QRadioButton(QStringLiteral("&Start Audio"), this)),
      m_stop(new QRadioButton(QStringLiteral("Sto&p Audio"), this)),
      m_repeat(new QCheckBox(QStringLiteral("&Repeat"), this)), m_play(new QToolButton(this)),
      m_player(std::make_unique<AudioPlayer>(std::make_unique<ModuleAudioOutput>(soundModulePath())))
{
    setWindowTitle(QStringLiteral("Audio"));
    m_file->setObjectName(QStringLiteral("file"));
    DialogHistories::makeEditable(m_file);
    m_file->setMinimumContentsLength(36);
    DialogHistories::fill(m_file, m_services.histories.audioFiles, action.file());
    (action.stop() == AudioAction::Stop ? m_stop : m_start)->setChecked(true);
    m_repeat->setChecked(action.repeat() != 0);
    m_play->setObjectName(QStringLiteral("play"));
    m_play->setToolTip(QStringLiteral("Play"));
    // Gives the play button its play icon; with false it starts idle.
    setPlaying(false);

    auto* label = new QLabel(QStringLiteral("&File:"), this);
    label->setBuddy(m_file);
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(label);
    fileRow->addWidget(m_file, 1);
    fileRow->addWidget(m_browse);
    auto* modeRow = new QHBoxLayout;
    auto* modes = new QVBoxLayout;
    modes->addWidget(m_start);
    modes->addWidget(m_stop);
    modeRow->addLayout(modes);
    modeRow->addWidget(m_repeat);
    modeRow->addStretch(1);
    modeRow->addWidget(m_play);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fileRow);
    layout->addLayout(modeRow);
    layout->addWidget(okCancelButtons(this));

    connect(m_browse, &QToolButton::clicked, this, &AudioDialog::browse);
    connect(m_play, &QToolButton::clicked, this, &AudioDialog::togglePlay);
    connect(m_start, &QRadioButton::toggled, this, &AudioDialog::updateControls);
    // Run once by hand, so that a Stop action opens with Repeat and Play disabled.
    updateControls();
    m_file->setFocus();
}

AudioDialog::~AudioDialog()
{
    m_player->stop();
}

std::string AudioDialog::resolvedFile() const
{
    const std::string text = toStd(m_file->currentText());
    // An empty field stays empty instead of resolving to a folder path.
    if (text.empty())
        return text;
    // Without a studio folder, ResolvePath works on the text alone.
    return m_services.studioFolder.empty() ? ResolvePath(text) : ResolvePathIn(m_services.studioFolder, text);
}

void AudioDialog::updateControls()
{
    const bool starting = m_start->isChecked();
    m_repeat->setEnabled(starting);
    m_play->setEnabled(starting);
}

void AudioDialog::setPlaying(bool playing)
{
    m_playing = playing;
    m_play->setIcon(style()->standardIcon(playing ? QStyle::SP_MediaStop : QStyle::SP_MediaPlay));
    m_play->setToolTip(playing ? QStringLiteral("Stop") : QStringLiteral("Play"));
}

void AudioDialog::browse()
{
    if (!m_services.files)
        return;
    FileChooserPort::Request request;
    // The filter lists label|pattern pairs and ends with "||".
    request.defaultExtension = "au";
    request.initialPath = resolvedFile();
    request.filter = "Audio Files (*.au)|*.au|All Files (*.*)|*.*||";
    request.mustExist = true;
    // A cancelled chooser gives no value and leaves the field as it was.
    if (const auto chosen = m_services.files->chooseOpenFile(request))
        m_file->setEditText(toQt(*chosen));
}

void AudioDialog::togglePlay()
{
    // Every press stops first: a press while playing ends there, and a press while idle then
    // starts the file from the beginning.
    const bool wasPlaying = m_playing;
    m_player->stop();
    setPlaying(false);
    const std::string file = resolvedFile();
    if (wasPlaying || file.empty())
        return;
    // A file the player refuses shows kAudioRefused and leaves the button on Play.
    if (!AudioPlayer::check(file)) {
        m_services.messages.showStop(ProjectCheck::kAudioRefused);
        return;
    }
    // A playback that ends after another one started must not reset the button.
    const unsigned playback = ++m_playback;
    // The finished callback may come after the dialog is deleted; the QPointer is then null and
    // nothing is touched.
    QPointer<AudioDialog> self(this);
    const bool playing = m_player->play(file, m_repeat->isChecked(), [self, playback] {
        if (self && self->m_playback == playback)
            self->setPlaying(false);
    });
    // A failed play returns false and leaves Play shown.
    setPlaying(playing);
}

void AudioDialog::apply(AudioAction& action) const
{
    action.setFile(toStd(m_file->currentText()));
    action.setStop(m_stop->isChecked() ? AudioAction::Stop : AudioAction::Start);
    action.setRepeat(m_repeat->isChecked() ? 1 : 0);
}

void AudioDialog::accept()
{
    const std::string file = toStd(m_file->currentText());
    // Only a start with a non-empty file is checked. The check uses the resolved path, but the
    // history and the action keep the text as typed.
    if (m_start->isChecked() && !file.empty() && !AudioPlayer::check(resolvedFile())) {
        m_services.messages.showStop(ProjectCheck::kAudioRefused);
        m_file->setFocus();
        m_file->lineEdit()->selectAll();
        return;
    }
    DialogHistories::remember(m_services.histories.audioFiles, file);
    QDialog::accept();
}

void AudioDialog::done(int result)
{
    // done runs for OK, Cancel and closing alike, so the preview stops however the dialog ends;
    // the destructor covers a dialog that never ends this way.
    m_player->stop();
    setPlaying(false);
    QDialog::done(result);
}

}  // namespace tesk

/*
 * Edits one frame's image, audio and URL in editable combo boxes filled from the shared histories,
 * with browse buttons and a play/stop toggle for the audio. The edits stay in the boxes until
 * accept, which validates the image and audio, copies the trimmed texts into m_frame and pushes
 * them onto the histories. Cancel leaves both untouched. m_playing is kept in step with the button
 * by showPlaying, and done stops any sound however the dialog closes.
 */
#include "plugins/animation/ui/FramePropertiesDialog.h"

#include "plugins/animation/ui/Histories.h"
#include "plugins/animation/ui/QtText.h"
#include "tesk/Version.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace tesk::animation {

namespace {

// Builds one editable history box that can be found by its object name. A sorted box lists the
// history alphabetically, and the frame's current text goes into the edit field rather than being
// chosen from the list.
QComboBox* makeHistoryBox(const QStringList& history, bool sorted, const std::string& text, const char* name,
                          QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    makeHistoryEditable(box);
    box->setMinimumContentsLength(32);
    fillHistoryBox(box, history, sorted, toQString(text));
    return box;
}

}  // namespace

FramePropertiesDialog::FramePropertiesDialog(const FrameEntry& frame, Histories& histories, PathResolver resolve,
                                             std::unique_ptr<AudioOutput> output, QWidget* parent)
    : QDialog(parent),
      m_frame(frame),
      m_histories(histories),
      m_resolve(std::move(resolve)),
      m_player(std::move(output)),
      m_image(makeHistoryBox(histories.images, true, frame.image, "image", this)),
      m_audio(makeHistoryBox(histories.audio, true, frame.audio, "audio", this)),
      m_url(makeHistoryBox(histories.urls, false, frame.url, "url", this)),
      m_play(new QToolButton(this))
{
    setWindowTitle(QStringLiteral("Frame Properties"));
    m_play->setObjectName(QStringLiteral("play"));
    // Sets the initial Play icon and tooltip, and clears m_playing, before the button is
    // connected.
    showPlaying(false);
    connect(m_play, &QToolButton::clicked, this, &FramePropertiesDialog::playOrStop);

    QToolButton* browseImage = makeBrowseButton(m_image, kFrameImageFilter, QString(), m_resolve, this);
    browseImage->setObjectName(QStringLiteral("browseImage"));
    QToolButton* browseAudio = makeBrowseButton(m_audio, kFrameAudioFilter, QStringLiteral("au"), m_resolve, this);
    browseAudio->setObjectName(QStringLiteral("browseAudio"));

    auto* grid = new QGridLayout;
    const struct {
        const char* label;
        QComboBox* box;
    } rows[3] = {{"&Image:", m_image}, {"&Audio:", m_audio}, {"&URL:", m_url}};
    for (int row = 0; row < 3; ++row) {
        auto* label = new QLabel(QString::fromLatin1(rows[row].label), this);
        label->setBuddy(rows[row].box);
        grid->addWidget(label, row, 0);
        grid->addWidget(rows[row].box, row, 1);
    }
    grid->addWidget(browseImage, 0, 2);
    grid->addWidget(browseAudio, 1, 2);
    grid->addWidget(m_play, 1, 3);
    grid->setColumnStretch(1, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // A frame always has an image.
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    // OK is enabled only while the image text holds something besides spaces. The lambda runs once
    // now, so a frame opened with an empty image starts with OK disabled.
    auto updateOk = [this, ok] { ok->setEnabled(!m_image->currentText().trimmed().isEmpty()); };
    connect(m_image, &QComboBox::editTextChanged, this, updateOk);
    updateOk();
    connect(buttons, &QDialogButtonBox::accepted, this, &FramePropertiesDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &FramePropertiesDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(buttons);
}

FramePropertiesDialog::~FramePropertiesDialog() = default;

void FramePropertiesDialog::showPlaying(bool playing)
{
    m_playing = playing;
    m_play->setIcon(style()->standardIcon(playing ? QStyle::SP_MediaStop : QStyle::SP_MediaPlay));
    m_play->setToolTip(playing ? QStringLiteral("Stop") : QStringLiteral("Play"));
}

void FramePropertiesDialog::stopPlaying()
{
    m_player.stop();
    showPlaying(false);
}

// Toggles playback. A click while playing, or with nothing in the audio box, stops. Otherwise the
// file is checked first, so a wrong format shows the message instead of starting playback.
void FramePropertiesDialog::playOrStop()
{
    const QString audio = m_audio->currentText().trimmed();
    if (m_playing || audio.isEmpty()) {
        stopPlaying();
        return;
    }
    if (!checkAudio())
        return;
    // The path is resolved before playback. The callback resets the button when the sound ends,
    // and a failed start leaves it showing Play because play's result is what is shown.
    const bool playing = m_player.play(toModelText(m_resolve(audio)), false, [this] { showPlaying(false); });
    showPlaying(playing);
}

bool FramePropertiesDialog::checkAudio()
{
    const QString audio = m_audio->currentText().trimmed();
    // An empty audio field passes, since a frame's audio is optional; only a non-empty name is
    // resolved and checked.
    if (audio.isEmpty() || AudioPlayer::check(toModelText(m_resolve(audio))))
        return true;
    QMessageBox box(QMessageBox::Critical, QString::fromLatin1(version::kProductName),
                    QStringLiteral("The audio file '%1' is not in the correct format.  It should be Sun '.au' "
                                   "format, 8000 Hz, mono, \u00B5-law.")
                        .arg(m_audio->currentText()),
                    QMessageBox::Ok, this);
    // Plain text keeps the typed file name from being read as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
    m_audio->setFocus();
    return false;
}

void FramePropertiesDialog::accept()
{
    // The image is checked here as well as through OK's enabled state. A refused audio file keeps
    // the dialog open with m_frame unchanged.
    if (m_image->currentText().trimmed().isEmpty() || !checkAudio())
        return;
    m_frame.image = toModelText(m_image->currentText().trimmed());
    m_frame.audio = toModelText(m_audio->currentText().trimmed());
    m_frame.url = toModelText(m_url->currentText().trimmed());
    // The histories get the stored texts, empty ones included; fillHistoryBox skips those when a
    // box is next filled.
    remember(m_histories.images, toQString(m_frame.image));
    remember(m_histories.audio, toQString(m_frame.audio));
    remember(m_histories.urls, toQString(m_frame.url));
    QDialog::accept();
}

// The sound ends with the dialog, whichever way it closes.
void FramePropertiesDialog::done(int result)
{
    // Stopping before QDialog::done covers OK, Cancel and Escape alike, since all of them end
    // here.
    stopPlaying();
    QDialog::done(result);
}

}  // namespace tesk::animation

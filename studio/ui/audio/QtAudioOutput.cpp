#include "studio/ui/audio/QtAudioOutput.h"

#include <QAudioDevice>
#include <QFile>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include <cstring>
#include <mutex>

namespace tesk {

namespace {

QtMessageHandler previousHandler = nullptr;

// Qt Multimedia reports a missing sound server or device on standard error (the
// PulseAudio backend does so the first time devices are listed). A machine without
// sound is an ordinary place for the studio, so those reports are dropped; every
// other message goes on to the handler that was installed before. The sound
// module is never unloaded, so the handler stays valid while the process runs.
bool isMultimediaNoise(const QMessageLogContext& context, const QString& message)
{
    const char* category = context.category ? context.category : "";
    return std::strncmp(category, "qt.multimedia", 13) == 0 || message.startsWith(QLatin1String("PulseAudioService"))
        || message.startsWith(QLatin1String("QSoundEffect"));
}

void quietMultimediaHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtFatalMsg && isMultimediaNoise(context, message))
        return;
    if (previousHandler)
        previousHandler(type, context, message);
}

void keepMultimediaQuiet()
{
    static std::once_flag installed;
    std::call_once(installed, [] { previousHandler = qInstallMessageHandler(quietMultimediaHandler); });
}

QAudioDevice defaultSoundDevice()
{
    keepMultimediaQuiet();
    if (QMediaDevices::audioOutputs().isEmpty())
        return {};
    return QMediaDevices::defaultAudioOutput();
}

}  // namespace

QtAudioOutput::QtAudioOutput()
{
    keepMultimediaQuiet();
}

QtAudioOutput::~QtAudioOutput()
{
    stop();
}

bool QtAudioOutput::hasSoundDevice()
{
    return !defaultSoundDevice().isNull();
}

bool QtAudioOutput::playLooped(const std::string& path)
{
    return begin(path, QSoundEffect::Infinite, {});
}

bool QtAudioOutput::playOnce(const std::string& path, Finished finished)
{
    return begin(path, 1, std::move(finished));
}

void QtAudioOutput::stop()
{
    ++m_playback;
    m_finished = nullptr;
    if (!m_effect)
        return;
    m_effect->disconnect(this);
    m_effect->stop();
    m_effect.reset();
}

bool QtAudioOutput::begin(const std::string& path, int loopCount, Finished finished)
{
    stop();
    const QAudioDevice device = defaultSoundDevice();
    if (device.isNull())
        return false;
    auto effect = std::make_unique<QSoundEffect>(device);
    effect->setLoopCount(loopCount);
    effect->setSource(QUrl::fromLocalFile(QFile::decodeName(QByteArray::fromStdString(path))));
    effect->play();
    // A source that failed at once leaves the effect stopped, with nothing more to tell.
    if (!effect->isPlaying())
        return false;
    connect(effect.get(), &QSoundEffect::playingChanged, this, &QtAudioOutput::effectChanged);
    connect(effect.get(), &QSoundEffect::statusChanged, this, &QtAudioOutput::effectChanged);
    m_effect = std::move(effect);
    m_finished = std::move(finished);
    return true;
}

bool QtAudioOutput::hasEnded() const
{
    return m_effect->status() == QSoundEffect::Error || !m_effect->isPlaying();
}

// Called while the sound effect is still emitting: the end is handled from the
// event loop, where the effect may be deleted and Finished may do anything.
void QtAudioOutput::effectChanged()
{
    if (!hasEnded())
        return;
    const unsigned playback = m_playback;
    QMetaObject::invokeMethod(this, [this, playback] { end(playback); }, Qt::QueuedConnection);
}

// Nothing of this object is touched after Finished: it may destroy the output.
void QtAudioOutput::end(unsigned playback)
{
    if (playback != m_playback || !m_effect || !hasEnded())
        return;
    Finished finished = std::move(m_finished);
    stop();
    if (finished)
        finished();
}

}  // namespace tesk

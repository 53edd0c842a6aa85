#include "plugins/animation/ui/QtAudioOutput.h"

#include <QAudioDevice>
#include <QFile>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace tesk::animation {

namespace {

// The studio quiets Qt Multimedia's reports about a machine without sound with a
// message handler of its own. The plug-in installs none: it may be unloaded while
// the process goes on, and a handler left behind in its code would be called
// after that.
QAudioDevice defaultSoundDevice()
{
    if (QMediaDevices::audioOutputs().isEmpty())
        return {};
    return QMediaDevices::defaultAudioOutput();
}

}  // namespace

QtAudioOutput::QtAudioOutput() = default;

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

}  // namespace tesk::animation

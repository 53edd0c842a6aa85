#include "common/audio/AudioPlayer.h"
#include "common/audio/ModuleAudioOutput.h"
#include "studio/ui/audio/QtAudioOutput.h"

#include <QAudioDevice>
#include <QFile>
#include <QMediaDevices>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace tesk {

namespace {

QStringList loggedMessages;
QtMessageHandler testHandler = nullptr;

void recordMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    loggedMessages << message;
    if (testHandler)
        testHandler(type, context, message);
}

// A tenth of a second of a quiet tone: header, then 800 µ-law samples of ±120.
QByteArray quietTone()
{
    QByteArray file = QByteArray::fromHex("2E736E64 00000018 00000320 00000001 00001F40 00000001");
    for (int i = 0; i < 800; ++i)
        file.append(char(i % 8 < 4 ? 0xF0 : 0x70));
    return file;
}

}  // namespace

class QtAudioOutputTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void withoutDeviceNothingPlaysOrPrints();
    void oneShotTellsItsEnd();
    void loopPlaysUntilStopped();
    void finishedMayDestroyThePlayer();
    void brokenFileEndsQuietly();
    void withoutModuleNothingPlays();
    void moduleFromTheStudioFolderPlays();

private:
    bool soundDevice() const { return !QMediaDevices::audioOutputs().isEmpty(); }
    QString writeSound(const QString& name, const QByteArray& content);
    static std::string studioModule();

    QTemporaryDir m_folder;
};

void QtAudioOutputTest::initTestCase()
{
    QVERIFY(m_folder.isValid());
    qputenv("TMPDIR", QFile::encodeName(m_folder.filePath(QStringLiteral("."))));
    // Installed before any output exists, so every message Qt Multimedia lets
    // through is seen here.
    testHandler = qInstallMessageHandler(recordMessage);
}

void QtAudioOutputTest::cleanupTestCase()
{
    qInstallMessageHandler(testHandler);
}

QString QtAudioOutputTest::writeSound(const QString& name, const QByteArray& content)
{
    const QString path = m_folder.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        return {};
    return path;
}

void QtAudioOutputTest::withoutDeviceNothingPlaysOrPrints()
{
    loggedMessages.clear();
    const bool device = QtAudioOutput::hasSoundDevice();
    if (device)
        QSKIP("this machine has a sound device");
    const std::string sound = writeSound(QStringLiteral("tone.au"), quietTone()).toStdString();
    int finished = 0;
    {
        AudioPlayer player(std::make_unique<QtAudioOutput>());
        QVERIFY(!player.play(sound, false, [&finished] { ++finished; }));
        QVERIFY(!player.play(sound, true));
        QVERIFY(!player.temporaryPath().empty());
        // Nothing may end or print later either: whatever does ends the wait at once.
        QVERIFY(!QTest::qWaitFor([&finished] { return finished != 0 || !loggedMessages.isEmpty(); }, 100));
        player.stop();
    }
    QCOMPARE(finished, 0);
    QVERIFY2(loggedMessages.isEmpty(), qPrintable(loggedMessages.join(QLatin1Char('\n'))));
    QCOMPARE(QDir(m_folder.path()).entryList(QStringList {QStringLiteral("*.wav")}, QDir::Files).size(), 0);
}

void QtAudioOutputTest::oneShotTellsItsEnd()
{
    if (!soundDevice())
        QSKIP("needs a sound device");
    AudioPlayer player(std::make_unique<QtAudioOutput>());
    int finished = 0;
    QVERIFY(player.play(writeSound(QStringLiteral("tone.au"), quietTone()).toStdString(), false,
                        [&finished] { ++finished; }));
    QTRY_COMPARE_WITH_TIMEOUT(finished, 1, 5000);
    // The end is told once: a second one ends the wait at once.
    QVERIFY(!QTest::qWaitFor([&finished] { return finished > 1; }, 200));
}

void QtAudioOutputTest::loopPlaysUntilStopped()
{
    if (!soundDevice())
        QSKIP("needs a sound device");
    auto output = std::make_unique<QtAudioOutput>();
    QtAudioOutput& qtOutput = *output;
    AudioPlayer player(std::move(output));
    QVERIFY(player.play(writeSound(QStringLiteral("tone.au"), quietTone()).toStdString(), true));
    // Still playing after five times the tone's length; stopping ends the wait at once.
    QVERIFY(!QTest::qWaitFor([&qtOutput] { return !qtOutput.isPlaying(); }, 500));
    player.stop();
    QVERIFY(!qtOutput.isPlaying());
}

// A dialog may close when its sound ends; the player goes with it.
void QtAudioOutputTest::finishedMayDestroyThePlayer()
{
    if (!soundDevice())
        QSKIP("needs a sound device");
    auto player = std::make_unique<AudioPlayer>(std::make_unique<QtAudioOutput>());
    bool ended = false;
    QVERIFY(player->play(writeSound(QStringLiteral("tone.au"), quietTone()).toStdString(), false,
                         [&player, &ended] {
                             player.reset();
                             ended = true;
                         }));
    QTRY_VERIFY_WITH_TIMEOUT(ended, 5000);
    QVERIFY(!player);
}

// A file that is no WAVE either never starts or ends at once, without a word.
void QtAudioOutputTest::brokenFileEndsQuietly()
{
    if (!soundDevice())
        QSKIP("needs a sound device");
    loggedMessages.clear();
    QtAudioOutput output;
    int finished = 0;
    const QString broken = writeSound(QStringLiteral("broken.wav"), QByteArray("RIFF and nothing else"));
    if (output.playOnce(broken.toStdString(), [&finished] { ++finished; }))
        QTRY_COMPARE_WITH_TIMEOUT(finished, 1, 5000);
    QVERIFY(!output.isPlaying());
    QVERIFY2(loggedMessages.isEmpty(), qPrintable(loggedMessages.join(QLatin1Char('\n'))));
}

std::string QtAudioOutputTest::studioModule()
{
    return qEnvironmentVariable("TESK_STUDIO_DIR").toStdString() + "/" TESK_AUDIO_MODULE_FILE;
}

// A module that is missing or is no module: nothing plays, nothing is told, stop
// and destruction are harmless.
void QtAudioOutputTest::withoutModuleNothingPlays()
{
    loggedMessages.clear();
    const std::string sound = writeSound(QStringLiteral("tone.au"), quietTone()).toStdString();
    for (const std::string& module : {std::string(), m_folder.filePath(QStringLiteral("none.so")).toStdString(), sound}) {
        int finished = 0;
        {
            AudioPlayer player(std::make_unique<ModuleAudioOutput>(module));
            QVERIFY(!player.play(sound, false, [&finished] { ++finished; }));
            QVERIFY(!player.play(sound, true));
            player.stop();
        }
        QTest::qWait(50);
        QCOMPARE(finished, 0);
        QVERIFY(!ModuleAudioOutput::hasSoundDevice(module));
    }
    QVERIFY2(loggedMessages.isEmpty(), qPrintable(loggedMessages.join(QLatin1Char('\n'))));
}

// The module the studio ships plays as the output itself does: quietly nothing
// without a device, a one-shot told once with one.
void QtAudioOutputTest::moduleFromTheStudioFolderPlays()
{
    if (qEnvironmentVariableIsEmpty("TESK_STUDIO_DIR"))
        QSKIP("needs TESK_STUDIO_DIR");
    loggedMessages.clear();
    const std::string sound = writeSound(QStringLiteral("tone.au"), quietTone()).toStdString();
    const bool device = ModuleAudioOutput::hasSoundDevice(studioModule());
    QCOMPARE(device, soundDevice());
    QFile maps(QStringLiteral("/proc/self/maps"));
    QVERIFY(maps.open(QIODevice::ReadOnly));
    QVERIFY2(maps.readAll().contains(QByteArray::fromStdString(studioModule())), "the module was not loaded");
    int finished = 0;
    AudioPlayer player(std::make_unique<ModuleAudioOutput>(studioModule()));
    QCOMPARE(player.play(sound, false, [&finished] { ++finished; }), device);
    if (device)
        QTRY_COMPARE_WITH_TIMEOUT(finished, 1, 5000);
    QTest::qWait(100);
    QCOMPARE(finished, device ? 1 : 0);
    QVERIFY2(loggedMessages.isEmpty(), qPrintable(loggedMessages.join(QLatin1Char('\n'))));
}

}  // namespace tesk

QTEST_MAIN(tesk::QtAudioOutputTest)
#include "QtAudioOutputTest.moc"

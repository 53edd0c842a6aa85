/*
 * Tests AudioPlayer, which checks .au sound files, converts them into WAVE files in the temporary
 * folder and hands those to an AudioOutput. The fixture points TMPDIR at a private folder so that
 * temporaryFiles shows every file a player leaves behind. RecordingOutput logs each stop and play
 * request with the path and whether that file existed at the time. The tests cover the header
 * check, the converted bytes and their permissions, cleanup after failure and destruction, and
 * that playback is stopped before its file is replaced or removed.
 */
#include "common/audio/AudioPlayer.h"
#include "tests/support/Bytes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>
#include <sys/stat.h>

namespace tesk {
namespace {

namespace fs = std::filesystem;
using test::bytes;
using test::Bytes;
using test::hex;
using test::operator+;

// A 24-byte header whose data begins at offset 0x18 = 24, right after it, with 8000 Hz (0x1F40)
// and one channel in the last field; the failing variants in the tests change one field of it.
const char* const kHeader = "'.snd' 00 00 00 18 00 00 00 00 00 00 00 01 00 00 1F 40 00 00 00 01";
// The 44-byte WAVE expected for no samples: the RIFF size 0x24 = 36 is 44 less the 8 bytes of the
// RIFF tag and size, and the data chunk is 0 bytes long.
const char* const kEmptyWave =
    "'RIFF' 24 00 00 00 'WAVE' 'fmt ' 10 00 00 00 01 00 01 00 40 1F 00 00 40 1F 00 00 01 00 08 00 'data' 00 00 00 00";

// Records what the player asks of its output, and whether the file it names exists then.
struct RecordingOutput : AudioOutput {
    // One request as logged: the path, and whether that file existed at that moment, so a test can
    // show the WAVE was written before it was played.
    struct Call {
        std::string what;
        std::string path;
        bool fileExisted;
    };
    // The log is owned by the test and so outlives the output moved into the player.
    std::vector<Call>* calls;
    // Keeps the callback given to playOnce so that a test can fire it by hand.
    AudioOutput::Finished finished;
    // What both play methods return; false makes them fail as a missing device would.
    bool answer = true;

    explicit RecordingOutput(std::vector<Call>* log) : calls(log) {}
    bool playLooped(const std::string& path) override
    {
        calls->push_back({"looped", path, fs::exists(path)});
        return answer;
    }
    bool playOnce(const std::string& path, Finished whenFinished) override
    {
        calls->push_back({"once", path, fs::exists(path)});
        finished = std::move(whenFinished);
        return answer;
    }
    void stop() override { calls->push_back({"stop", "", false}); }
};

// Runs each test with its own temporary folder (TMPDIR) for the WAVE files and a
// separate folder for the sound files, both removed afterwards.
class AudioPlayerTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The old TMPDIR is saved so TearDown can restore it, or unset it if there was none.
        // makeFolder runs before TMPDIR is changed, so the root lies in the usual temporary folder
        // and "tmp" inside it.
        const char* previous = std::getenv("TMPDIR");
        m_previousTmpdir = previous ? std::optional<std::string>(previous) : std::nullopt;
        m_root = makeFolder();
        m_temporary = m_root / "tmp";
        m_sounds = m_root / "sounds";
        fs::create_directory(m_temporary);
        fs::create_directory(m_sounds);
        ::setenv("TMPDIR", m_temporary.c_str(), 1);
    }

    void TearDown() override
    {
        if (m_previousTmpdir)
            ::setenv("TMPDIR", m_previousTmpdir->c_str(), 1);
        else
            ::unsetenv("TMPDIR");
        std::error_code ignored;
        fs::remove_all(m_root, ignored);
    }

    // gtest's ASSERT macros cannot be used in a function that returns a value, so a failure here
    // throws instead.
    static fs::path makeFolder()
    {
        std::string name = (fs::temp_directory_path() / "tesk-audio-XXXXXX").string();
        if (!::mkdtemp(name.data()))
            throw std::runtime_error("cannot make a test folder");
        return name;
    }

    // Writes the bytes to a file of that name in the sounds folder, replacing an earlier one, and
    // returns its path.
    std::string sound(const std::string& name, const Bytes& content) const
    {
        const fs::path path = m_sounds / name;
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(content.data()),
                                                    static_cast<std::streamsize>(content.size()));
        return path.string();
    }

    // Everything in the private TMPDIR, so any WAVE a player leaves shows up here.
    std::vector<fs::path> temporaryFiles() const
    {
        return {fs::directory_iterator(m_temporary), fs::directory_iterator()};
    }

    static Bytes contentOf(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    fs::path m_root;
    fs::path m_temporary;
    fs::path m_sounds;
    std::optional<std::string> m_previousTmpdir;
};

TEST_F(AudioPlayerTest, CheckReadsTheHeaderOfAFile)
{
    // Accepted: the header with two bytes of data. Refused: two channels, a data offset of 28 in a
    // 24-byte file, a missing file, an empty name and a folder. Checking must not leave a
    // temporary file.
    EXPECT_TRUE(AudioPlayer::check(sound("good.au", bytes(kHeader) + bytes("FF 00"))));
    EXPECT_FALSE(AudioPlayer::check(sound("stereo.au", bytes("'.snd' 00 00 00 18 00 00 00 00 00 00 00 01 00 00 1F 40 00 00 00 02"))));
    EXPECT_FALSE(AudioPlayer::check(sound("short.au", bytes("'.snd' 00 00 00 1C 00 00 00 00 00 00 00 01 00 00 1F 40 00 00 00 01"))));
    EXPECT_FALSE(AudioPlayer::check((m_sounds / "missing.au").string()));
    EXPECT_FALSE(AudioPlayer::check(""));
    EXPECT_FALSE(AudioPlayer::check(m_sounds.string()));
    EXPECT_TRUE(temporaryFiles().empty());
}

// A pipe opened for reading would wait for a writer: it is refused at once instead.
TEST_F(AudioPlayerTest, CheckRefusesAPipeWithoutWaiting)
{
    const std::string pipe = (m_sounds / "pipe.au").string();
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // Both calls must return false at once; with no writer, a blocking open would hang the test.
    EXPECT_FALSE(AudioPlayer::check(pipe));
    AudioPlayer player;
    EXPECT_FALSE(player.convert(pipe));
}

TEST_F(AudioPlayerTest, ConvertWritesAPrivateWaveInTheTemporaryFolder)
{
    AudioPlayer player;
    ASSERT_TRUE(player.convert(sound("a.au", bytes(kHeader))));
    const fs::path wave = player.temporaryPath();
    // The WAVE is expected in TMPDIR, ending in .wav, with a name starting "Ovix".
    EXPECT_EQ(wave.parent_path(), m_temporary);
    EXPECT_EQ(wave.extension(), ".wav");
    EXPECT_EQ(wave.filename().string().rfind("Ovix", 0), 0u) << wave;
    EXPECT_EQ(hex(contentOf(wave)), hex(bytes(kEmptyWave)));
    // Masking with perms::all keeps only the permission bits; only the owner may read and write.
    EXPECT_EQ(fs::status(wave).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(AudioPlayerTest, ConvertingTwiceLeavesOneTemporaryFile)
{
    AudioPlayer player;
    ASSERT_TRUE(player.convert(sound("a.au", bytes(kHeader))));
    const std::string first = player.temporaryPath();
    ASSERT_TRUE(player.convert(sound("b.au", bytes(kHeader) + bytes("80"))));
    const std::string second = player.temporaryPath();
    // The second conversion replaces the first file, so only the second remains.
    EXPECT_EQ(temporaryFiles(), std::vector<fs::path> {second});
    // One byte of data, 80, becomes one byte FD; the RIFF size grows to 0x25 = 37 and the data
    // chunk to 1.
    EXPECT_EQ(hex(contentOf(second)),
              hex(bytes("'RIFF' 25 00 00 00 'WAVE' 'fmt ' 10 00 00 00 01 00 01 00 40 1F 00 00 40 1F 00 00 "
                        "01 00 08 00 'data' 01 00 00 00 FD")));
}

TEST_F(AudioPlayerTest, TwoPlayersGetTwoFiles)
{
    AudioPlayer one;
    AudioPlayer other;
    const std::string file = sound("a.au", bytes(kHeader));
    ASSERT_TRUE(one.convert(file));
    ASSERT_TRUE(other.convert(file));
    EXPECT_NE(one.temporaryPath(), other.temporaryPath());
    EXPECT_EQ(temporaryFiles().size(), 2u);
}

TEST_F(AudioPlayerTest, FailedConversionLeavesNoTemporaryFile)
{
    const std::string good = sound("good.au", bytes(kHeader));
    // Refused: a data offset of 23, inside the 24-byte header; a rate of 0x2B11 instead of 8000;
    // an offset of 255 beyond the file; a missing file.
    const std::string failures[] = {
        sound("header23.au", bytes("'.snd' 00 00 00 17 00 00 00 00 00 00 00 01 00 00 1F 40 00 00 00 01")),
        sound("rate.au", bytes("'.snd' 00 00 00 18 00 00 00 00 00 00 00 01 00 00 2B 11 00 00 00 01 FF")),
        sound("cut.au", bytes("'.snd' 00 00 00 FF 00 00 00 00 00 00 00 01 00 00 1F 40 00 00 00 01 FF")),
        (m_sounds / "missing.au").string(),
    };
    for (const std::string& failure : failures) {
        AudioPlayer player;
        ASSERT_TRUE(player.convert(good));
        // Each failure follows a good conversion and must drop that earlier file as well as
        // clearing temporaryPath.
        EXPECT_FALSE(player.convert(failure)) << failure;
        EXPECT_EQ(player.temporaryPath(), "") << failure;
        EXPECT_TRUE(temporaryFiles().empty()) << failure;
    }
}

TEST_F(AudioPlayerTest, DestructionRemovesTheTemporaryFile)
{
    {
        AudioPlayer player;
        ASSERT_TRUE(player.convert(sound("a.au", bytes(kHeader))));
        ASSERT_EQ(temporaryFiles().size(), 1u);
    }
    // The player's WAVE goes when the player is destroyed.
    EXPECT_TRUE(temporaryFiles().empty());
}

TEST_F(AudioPlayerTest, PlayConvertsThenPlaysLoopedOrOnce)
{
    std::vector<RecordingOutput::Call> calls;
    auto output = std::make_unique<RecordingOutput>(&calls);
    RecordingOutput& recorder = *output;
    AudioPlayer player(std::move(output));
    const std::string file = sound("a.au", bytes(kHeader) + bytes("FF FF"));

    // Looped play must ask for a stop first, then loop the converted file, which must exist by
    // then.
    EXPECT_TRUE(player.play(file, true));
    EXPECT_TRUE(player.loops());
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].what, "stop");
    EXPECT_EQ(calls[1].what, "looped");
    EXPECT_EQ(calls[1].path, player.temporaryPath());
    EXPECT_TRUE(calls[1].fileExisted);

    calls.clear();
    int finishedCount = 0;
    // Playing once may send other requests in between, but the first must be a stop and the last
    // the one-off play of the existing file. Firing the saved callback runs the given one exactly
    // once, and the WAVE stays.
    EXPECT_TRUE(player.play(file, false, [&finishedCount] { ++finishedCount; }));
    EXPECT_FALSE(player.loops());
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front().what, "stop");
    EXPECT_EQ(calls.back().what, "once");
    EXPECT_EQ(calls.back().path, player.temporaryPath());
    EXPECT_TRUE(calls.back().fileExisted);
    ASSERT_TRUE(recorder.finished);
    recorder.finished();
    EXPECT_EQ(finishedCount, 1);
    EXPECT_EQ(temporaryFiles().size(), 1u);
}

TEST_F(AudioPlayerTest, NothingPlaysWithoutAFileOrADevice)
{
    std::vector<RecordingOutput::Call> calls;
    auto output = std::make_unique<RecordingOutput>(&calls);
    RecordingOutput& recorder = *output;
    AudioPlayer player(std::move(output));

    // An empty name sends nothing to the output; start before any conversion fails and sends
    // nothing either.
    EXPECT_FALSE(player.play("", false));
    EXPECT_TRUE(calls.empty()) << "an empty name does nothing at all";
    EXPECT_FALSE(player.start(false));
    EXPECT_TRUE(calls.empty()) << "nothing converted yet";

    // A refused file may bring stop requests but never a play.
    EXPECT_FALSE(player.play(sound("stereo.au", bytes("'.snd' 00 00 00 18 00 00 00 00 00 00 00 01 00 00 1F 40 00 00 00 02")), false));
    for (const auto& call : calls)
        EXPECT_EQ(call.what, "stop");

    recorder.answer = false;  // no sound device
    // The output refusing makes play fail, but the converted file is kept.
    EXPECT_FALSE(player.play(sound("a.au", bytes(kHeader)), false));
    EXPECT_FALSE(player.temporaryPath().empty());

    AudioPlayer silent;
    // A player built without an output cannot play, yet still converts.
    EXPECT_FALSE(silent.play(sound("a.au", bytes(kHeader)), true));
    EXPECT_FALSE(silent.temporaryPath().empty()) << "converted even without an output";
}

TEST_F(AudioPlayerTest, PlaybackStopsBeforeItsFileGoes)
{
    std::vector<RecordingOutput::Call> calls;
    {
        AudioPlayer player(std::make_unique<RecordingOutput>(&calls));
        // Both a new conversion and the destruction of the player must stop playback before the
        // file in use goes.
        ASSERT_TRUE(player.play(sound("a.au", bytes(kHeader)), true));
        calls.clear();
        ASSERT_TRUE(player.convert(sound("b.au", bytes(kHeader))));
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(calls.front().what, "stop") << "converting replaces the file that plays";
        calls.clear();
    }
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front().what, "stop");
    EXPECT_TRUE(temporaryFiles().empty());
}

// Files cut at every length go through check and convert alike, without trace.
TEST_F(AudioPlayerTest, TruncatedFilesAreRefusedCleanly)
{
    // A 28-byte header with data at offset 0x1C = 28 ('note' fills bytes 24 to 27), then two bytes
    // of data. A file is complete once it reaches the offset, even with no data, and the WAVE
    // holds whatever bytes follow it: a 29-byte file gives 44 + 1 = 45 bytes.
    const Bytes whole = bytes("'.snd' 00 00 00 1C 00 00 00 02 00 00 00 01 00 00 1F 40 00 00 00 01 'note' FF 00");
    AudioPlayer player;
    for (std::size_t size = 0; size <= whole.size(); ++size) {
        const std::string file = sound("cut.au", Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(size)));
        const bool complete = size >= 28;
        EXPECT_EQ(AudioPlayer::check(file), complete) << size;
        EXPECT_EQ(player.convert(file), complete) << size;
        if (complete) {
            EXPECT_EQ(fs::file_size(player.temporaryPath()), 44 + size - 28);
        }
        // A refused cut leaves no temporary file; an accepted one leaves exactly one, as each
        // conversion replaces the previous.
        EXPECT_EQ(temporaryFiles().size(), complete ? 1u : 0u) << size;
    }
}

}  // namespace
}  // namespace tesk

/*
 * Tests the Sun audio check and its conversion to an unsigned 8-bit mono WAVE. isSunAudio accepts
 * only a '.snd' header with encoding 1, a rate of 8000 and one channel, and a header size of at
 * least 24 that still fits in the file. convertSunAudio skips any annotation up to that header
 * size and puts the converted µ-law bytes after a fixed 44-byte RIFF header.
 * convertSunAudioSamples is driven on its own through a SunAudioSource, so the writer callback's
 * block sizes and its failure can be observed. A fuzz pass feeds cut and mutated files to the
 * check and to the conversion, and requires that both give the same verdict.
 */
#include "common/audio/SunAudio.h"
#include "tests/support/Bytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace tesk {
namespace {

using test::bytes;
using test::Bytes;
using test::hex;
using test::operator+;

// The fields after the magic: header size, data size, encoding, rate, channels.
const char* const kAcceptedHeader = "'.snd' 00 00 00 18 00 00 00 00 00 00 00 01 00 00 1F 40 00 00 00 01";

// Wraps isSunAudio so each case can pass a Bytes value built from the hex notation.
bool accepts(const Bytes& file)
{
    return isSunAudio(file.data(), file.size());
}

TEST(MuLaw, SamplesBecomeUnsignedEightBit)
{
    struct Case {
        std::uint8_t muLaw;
        std::uint8_t pcm;
    };
    // Each expected byte is the high byte of the 16-bit linear value noted beside it, with its top
    // bit flipped. For example, +15996 is 0x3E7C, and 0x3E with the top bit flipped gives 0xBE;
    // -120 is 0xFF88, which gives 0x7F.
    const Case cases[] = {
        {0xFF, 0x80},  // silence
        {0x7F, 0x80},  // negative zero
        {0x80, 0xFD},  // loudest positive: +32124
        {0x00, 0x02},  // loudest negative: -32124
        {0xFE, 0x80},  // +8 stays in the low byte
        {0x70, 0x7F},  // -120: 0xFF88
        {0xF0, 0x80},  // +120
        {0x90, 0xBE},  // +15996: 0x3E7C
        {0x10, 0x41},  // -15996: 0xC184
    };
    for (const Case& c : cases)
        EXPECT_EQ(muLawToUnsigned8(c.muLaw), c.pcm) << "µ-law " << int(c.muLaw);
}

TEST(SunAudioHeader, OnlyEightKilohertzMonoMuLawIsAccepted)
{
    struct Case {
        const char* what;
        const char* file;
        bool accepted;
    };
    // The cases pin the header size boundary: 23 and 0 are refused, 24 is accepted, and 28 is
    // accepted only when all four annotation bytes follow. They also read every fixed field as
    // big-endian and require the magic in its exact case and order. The data size field is never
    // checked: FF FF FF FF passes.
    const Case cases[] = {
        {"the smallest header", kAcceptedHeader, true},
        {"any data size", "'.snd' 00 00 00 18 FF FF FF FF 00 00 00 01 00 00 1F 40 00 00 00 01", true},
        {"annotation skipped", "'.snd' 00 00 00 1C 00 00 00 00 00 00 00 01 00 00 1F 40 00 00 00 01 'abcd'", true},
        {"header size 23", "'.snd' 00 00 00 17 00 00 00 00 00 00 00 01 00 00 1F 40 00 00 00 01", false},
        {"header size 0", "'.snd' 00 00 00 00 00 00 00 00 00 00 00 01 00 00 1F 40 00 00 00 01", false},
        {"end inside the annotation", "'.snd' 00 00 00 1C 00 00 00 00 00 00 00 01 00 00 1F 40 00 00 00 01 'abc'", false},
        {"header size past any file", "'.snd' FF FF FF FF 00 00 00 00 00 00 00 01 00 00 1F 40 00 00 00 01", false},
        {"encoding 2", "'.snd' 00 00 00 18 00 00 00 00 00 00 00 02 00 00 1F 40 00 00 00 01", false},
        {"encoding 3", "'.snd' 00 00 00 18 00 00 00 00 00 00 00 03 00 00 1F 40 00 00 00 01", false},
        {"encoding 0", "'.snd' 00 00 00 18 00 00 00 00 00 00 00 00 00 00 1F 40 00 00 00 01", false},
        {"little-endian encoding", "'.snd' 00 00 00 18 00 00 00 00 01 00 00 00 00 00 1F 40 00 00 00 01", false},
        {"rate 11025", "'.snd' 00 00 00 18 00 00 00 00 00 00 00 01 00 00 2B 11 00 00 00 01", false},
        {"little-endian rate", "'.snd' 00 00 00 18 00 00 00 00 00 00 00 01 40 1F 00 00 00 00 00 01", false},
        {"2 channels", "'.snd' 00 00 00 18 00 00 00 00 00 00 00 01 00 00 1F 40 00 00 00 02", false},
        {"0 channels", "'.snd' 00 00 00 18 00 00 00 00 00 00 00 01 00 00 1F 40 00 00 00 00", false},
        {"magic in capitals", "'.SND' 00 00 00 18 00 00 00 00 00 00 00 01 00 00 1F 40 00 00 00 01", false},
        {"magic reversed", "'dns.' 00 00 00 18 00 00 00 00 00 00 00 01 00 00 1F 40 00 00 00 01", false},
        {"a WAVE file", "'RIFF' 24 00 00 00 'WAVE' 'fmt ' 10 00 00 00 01 00 01 00", false},
        {"cut in the channels", "'.snd' 00 00 00 18 00 00 00 00 00 00 00 01 00 00 1F 40 00 00 00", false},
        {"empty", "", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(accepts(bytes(c.file)), c.accepted) << c.what;
}

// 8000 Hz, mono, PCM, 8 bits: everything but the two sizes is fixed.
Bytes expectedWaveHeader(const char* riffSize, const char* dataSize)
{
    // The fmt chunk is fixed as PCM format 1, one channel, 8000 samples and 8000 bytes per second,
    // block align 1 and 8 bits, all little-endian. The caller supplies only the two size fields as
    // four little-endian bytes each.
    return bytes("'RIFF'") + bytes(riffSize) + bytes("'WAVE' 'fmt ' 10 00 00 00 01 00 01 00 40 1F 00 00 40 1F 00 00 01 00 08 00 'data'")
        + bytes(dataSize);
}

TEST(SunAudioConversion, HeaderWithoutSamplesGivesEmptyWave)
{
    const Bytes file = bytes(kAcceptedHeader);
    const auto wave = convertSunAudio(file.data(), file.size());
    ASSERT_TRUE(wave);
    // With no sample bytes the data size is 0, and the RIFF size is 36 (0x24): the 44-byte header
    // minus the 8 bytes of 'RIFF' and its own size field.
    EXPECT_EQ(hex(*wave), hex(bytes("'RIFF' 24 00 00 00 'WAVE' 'fmt ' 10 00 00 00 01 00 01 00 "
                                   "40 1F 00 00 40 1F 00 00 01 00 08 00 'data' 00 00 00 00")));
}

TEST(SunAudioConversion, AnnotationIsSkippedAndSamplesConverted)
{
    // A header size of 0x20 puts the samples at byte 32, so 'note' and the four FF bytes after it
    // are all annotation. Only FF 80 00 become samples, which gives a data size of 3 and a RIFF
    // size of 36 + 3 = 0x27.
    const Bytes file = bytes("'.snd' 00 00 00 20 00 00 00 03 00 00 00 01 00 00 1F 40 00 00 00 01 'note' FF FF FF FF FF 80 00");
    const auto wave = convertSunAudio(file.data(), file.size());
    ASSERT_TRUE(wave);
    EXPECT_EQ(hex(*wave), hex(expectedWaveHeader("27 00 00 00", "03 00 00 00") + bytes("80 FD 02")));
}

// 1000 samples cross the 512-byte block boundary with a pattern of three, so a
// dropped, doubled or shifted byte at the boundary shows.
TEST(SunAudioConversion, ThousandSamplesSpanTwoBlocks)
{
    const Bytes pattern = bytes("FF 80 00");
    const Bytes converted = bytes("80 FD 02");
    // The header's data size field says 0, but all 1000 appended bytes are still converted, so the
    // sample count comes from the file length.
    Bytes file = bytes(kAcceptedHeader);
    Bytes samples;
    for (int i = 0; i < 1000; ++i) {
        file.push_back(pattern[i % 3]);
        samples.push_back(converted[i % 3]);
    }
    const auto wave = convertSunAudio(file.data(), file.size());
    ASSERT_TRUE(wave);
    // N = 1000 = 0x3E8, RIFF size N + 36 = 0x40C.
    EXPECT_EQ(hex(*wave), hex(expectedWaveHeader("0C 04 00 00", "E8 03 00 00") + samples));
}

TEST(SunAudioConversion, RefusedHeaderGivesNothing)
{
    const Bytes file = bytes("'.snd' 00 00 00 17 00 00 00 00 00 00 00 01 00 00 1F 40 00 00 00 01 FF FF");
    EXPECT_FALSE(convertSunAudio(file.data(), file.size()));
}

// Fills each request with 0xFF bytes until its budget runs out. The last read returns less than
// was asked and later reads return 0, which is what ends the sample loop.
struct CountingSource : SunAudioSource {
    std::size_t left;
    explicit CountingSource(std::size_t size) : left(size) {}
    std::size_t read(std::uint8_t* data, std::size_t size) override
    {
        const std::size_t count = std::min(size, left);
        std::fill(data, data + count, 0xFF);
        left -= count;
        return count;
    }
};

TEST(SunAudioConversion, SamplesGoOutInBlocksOf512)
{
    CountingSource source(1000);
    std::vector<std::size_t> blocks;
    // The writer records each block's length and returns true so that conversion continues. The
    // returned count is the total number of samples written.
    const auto count = convertSunAudioSamples(source, [&blocks](const std::uint8_t*, std::size_t size) {
        blocks.push_back(size);
        return true;
    });
    EXPECT_EQ(count, 1000u);
    EXPECT_EQ(blocks, (std::vector<std::size_t> {512, 488}));
}

TEST(SunAudioConversion, FailedWriteFailsTheConversion)
{
    CountingSource source(1000);
    // A writer that returns false on its first block makes the whole result test false.
    EXPECT_FALSE(convertSunAudioSamples(source, [](const std::uint8_t*, std::size_t) { return false; }));
}

// Whatever the bytes, the check and the conversion agree, and an accepted file
// converts to a 44-byte header plus one sample per data byte. Run under the
// sanitizers this also shows that nothing is read past the data.
void expectConsistent(const Bytes& file)
{
    const bool accepted = isSunAudio(file.data(), file.size());
    const auto wave = convertSunAudio(file.data(), file.size());
    // The check and the conversion must agree on every input; the hex dump shows which input
    // failed.
    ASSERT_EQ(accepted, wave.has_value()) << hex(file);
    if (!wave)
        return;
    // Rebuilds the big-endian header size from bytes 4 to 7. This is reached only for accepted
    // files, so those bytes exist.
    const std::size_t headerSize = (std::size_t(file[4]) << 24) | (file[5] << 16) | (file[6] << 8) | file[7];
    // Every byte after the header size becomes exactly one output byte.
    ASSERT_EQ(wave->size(), kWaveHeaderSize + file.size() - headerSize) << hex(file);
}

TEST(SunAudioFuzz, RandomAndTruncatedInputsNeverOverrun)
{
    std::mt19937 random(20261212);
    // Header size 28, so 'note' is the whole annotation; the data size field says 16 while 600
    // sample bytes follow.
    const Bytes valid = bytes("'.snd' 00 00 00 1C 00 00 00 10 00 00 00 01 00 00 1F 40 00 00 00 01 'note'") + Bytes(600, 0x55);
    for (std::size_t size = 0; size <= valid.size(); ++size) {
        Bytes cut(valid.begin(), valid.begin() + static_cast<std::ptrdiff_t>(size));
        // Asks for capacity equal to size so that a read past the end lands outside the
        // allocation, where the sanitizers can catch it.
        cut.shrink_to_fit();
        expectConsistent(cut);
        // Every prefix is tried. Acceptance starts at 28 bytes, the first length at which the
        // annotation is complete.
        EXPECT_EQ(isSunAudio(cut.data(), cut.size()), size >= 28) << size;
    }
    std::uniform_int_distribution<int> byte(0, 255);
    for (int round = 0; round < 20000; ++round) {
        // Mostly valid headers with one or two bytes changed, some plain noise.
        Bytes file = round % 4 == 0 ? Bytes() : valid;
        // The length is 0 to 255, plus 600 on every seventh round so that long files occur too. A
        // valid base is cut, or padded with zero bytes when it grows; only noise rounds get random
        // content.
        file.resize(static_cast<std::size_t>(byte(random)) + (round % 7 == 0 ? 600 : 0));
        for (std::size_t i = round % 4 == 0 ? 0 : file.size(); i < file.size(); ++i)
            file[i] = static_cast<std::uint8_t>(byte(random));
        // Zero to two single-bit flips land in the first 32 bytes, which cover the header fields
        // and the annotation.
        for (int flips = byte(random) % 3; flips > 0 && !file.empty(); --flips)
            file[static_cast<std::size_t>(byte(random)) % std::min<std::size_t>(file.size(), 32)] ^=
                static_cast<std::uint8_t>(1 << (byte(random) % 8));
        file.shrink_to_fit();
        expectConsistent(file);
    }
}

}  // namespace
}  // namespace tesk

/*
 * Checks Sun audio headers and turns µ-law samples into an 8-bit PCM WAVE file, reading a
 * forward-only source. readSunAudioHeader must run first and leave the source at the first sample.
 * convertSunAudioSamples then converts what remains, block by block, through a writer. waveHeader
 * is built last, once the sample count is known. The in-memory helpers run this same path over a
 * MemorySunAudioSource.
 */
#include "common/audio/SunAudio.h"

#include <algorithm>
#include <cstring>

namespace tesk {

namespace {

constexpr std::uint32_t kSunMagic = 0x2E736E64;  // ".snd"
constexpr std::uint32_t kMuLawEncoding = 1;
constexpr std::uint32_t kSampleRate = 8000;
constexpr std::uint32_t kChannels = 1;

// Sun header fields are stored most significant byte first.
std::uint32_t bigEndian32(const std::uint8_t* p)
{
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

// WAVE fields are stored least significant byte first: 8036 written with size 4 gives the bytes 64
// 1F 00 00.
void putLittleEndian(std::uint8_t* p, std::uint32_t value, int size)
{
    for (int i = 0; i < size; ++i)
        p[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// Reads and drops count bytes; false when the source ends first.
bool skip(SunAudioSource& source, std::uint64_t count)
{
    std::uint8_t scratch[kSunAudioBlockSize];
    while (count > 0) {
        std::size_t wanted = static_cast<std::size_t>(std::min<std::uint64_t>(count, sizeof scratch));
        std::size_t got = source.read(scratch, wanted);
        // A read of 0 means the header claims more bytes than the source holds.
        if (got == 0)
            return false;
        count -= got;
    }
    return true;
}

// Fills exactly size bytes unless the source ends first.
bool readExactly(SunAudioSource& source, std::uint8_t* data, std::size_t size)
{
    while (size > 0) {
        std::size_t got = source.read(data, size);
        if (got == 0)
            return false;
        data += got;
        size -= got;
    }
    return true;
}

// Magnitudes of the eight µ-law segments, 132 × (2^e − 1).
constexpr int kSegmentBase[8] = {0, 132, 396, 924, 1980, 4092, 8316, 16764};

}  // namespace

std::size_t MemorySunAudioSource::read(std::uint8_t* data, std::size_t size)
{
    // m_position never passes m_size, so the subtraction cannot wrap; at the end count is 0 and
    // memcpy is not called.
    std::size_t count = std::min(size, m_size - m_position);
    if (count > 0)
        std::memcpy(data, m_data + m_position, count);
    m_position += count;
    return count;
}

bool readSunAudioHeader(SunAudioSource& source)
{
    std::uint8_t header[kSunAudioFixedHeaderSize];
    if (!readExactly(source, header, sizeof header))
        return false;
    const std::uint32_t headerSize = bigEndian32(header + 4);
    // headerSize is checked against 24 first, so the skip below cannot wrap round to a huge count.
    if (bigEndian32(header) != kSunMagic || headerSize < kSunAudioFixedHeaderSize)
        return false;
    // header + 8 is the data size, which the samples' own length overrides.
    if (bigEndian32(header + 12) != kMuLawEncoding || bigEndian32(header + 16) != kSampleRate
        || bigEndian32(header + 20) != kChannels)
        return false;
    // Drops the bytes between the fixed fields and the samples: a header size of 32 skips 8.
    return skip(source, headerSize - kSunAudioFixedHeaderSize);
}

std::uint8_t muLawToUnsigned8(std::uint8_t muLaw)
{
    // Worked: 0xFF inverts to 0, so exponent 0 and mantissa 0 give magnitude 0 and output 0x80,
    // which is silence. 0x00 inverts to 0xFF, so magnitude is 16764 + (15 << 10) = 32124. The sign
    // bit makes it negative, word 0x8284, output 0x02.
    const unsigned u = static_cast<std::uint8_t>(~muLaw);
    const unsigned exponent = (u >> 4) & 7;
    const unsigned mantissa = u & 15;
    const int magnitude = kSegmentBase[exponent] + static_cast<int>(mantissa << (exponent + 3));
    const int linear = (u & 0x80) ? -magnitude : magnitude;
    // The high byte of the 16-bit two's complement value, moved to unsigned 8-bit.
    const auto word = static_cast<std::uint16_t>(linear);
    return static_cast<std::uint8_t>((word >> 8) ^ 0x80);
}

std::array<std::uint8_t, kWaveHeaderSize> waveHeader(std::uint32_t sampleCount)
{
    std::array<std::uint8_t, kWaveHeaderSize> h {};
    std::uint8_t* p = h.data();
    std::memcpy(p, "RIFF", 4);
    // The RIFF size counts everything after its own 8 bytes, that is 36 more header bytes plus the
    // samples: 8000 samples give 8036.
    putLittleEndian(p + 4, sampleCount + 36, 4);
    std::memcpy(p + 8, "WAVEfmt ", 8);
    putLittleEndian(p + 16, 16, 4);          // size of the format chunk
    putLittleEndian(p + 20, 1, 2);           // PCM
    putLittleEndian(p + 22, kChannels, 2);
    putLittleEndian(p + 24, kSampleRate, 4); // samples per second
    // With one byte per sample and one channel, bytes per second equal the sample rate.
    putLittleEndian(p + 28, kSampleRate, 4); // bytes per second
    putLittleEndian(p + 32, 1, 2);           // block align
    putLittleEndian(p + 34, 8, 2);           // bits per sample
    std::memcpy(p + 36, "data", 4);
    putLittleEndian(p + 40, sampleCount, 4);
    return h;
}

bool isSunAudio(const std::uint8_t* data, std::size_t size)
{
    MemorySunAudioSource source(data, size);
    return readSunAudioHeader(source);
}

std::optional<std::uint32_t> convertSunAudioSamples(SunAudioSource& source, const WaveSampleWriter& write)
{
    std::uint8_t block[kSunAudioBlockSize];
    std::uint64_t sampleCount = 0;
    while (std::size_t count = source.read(block, sizeof block)) {
        sampleCount += count;
        // The count is checked before the block is written, so no block past the limit reaches
        // write, and the final cast to 32 bits cannot truncate.
        if (sampleCount > kMaxWaveSampleCount)
            return std::nullopt;
        // The conversion is done in place; the block is refilled by the next read.
        std::transform(block, block + count, block, muLawToUnsigned8);
        if (!write(block, count))
            return std::nullopt;
    }
    return static_cast<std::uint32_t>(sampleCount);
}

std::optional<std::vector<std::uint8_t>> convertSunAudio(const std::uint8_t* data, std::size_t size)
{
    MemorySunAudioSource source(data, size);
    if (!readSunAudioHeader(source))
        return std::nullopt;
    // The 44 header bytes are reserved as zeros because the sample count is known only after
    // conversion; they are overwritten at the end. A source with no samples yields just a header
    // with count 0.
    std::vector<std::uint8_t> wave(kWaveHeaderSize);
    const auto sampleCount = convertSunAudioSamples(source, [&wave](const std::uint8_t* samples, std::size_t count) {
        wave.insert(wave.end(), samples, samples + count);
        return true;
    });
    if (!sampleCount)
        return std::nullopt;
    const auto header = waveHeader(*sampleCount);
    std::copy(header.begin(), header.end(), wave.begin());
    return wave;
}

}  // namespace tesk

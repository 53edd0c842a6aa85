#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// The one sound format projects carry, Sun audio (".au": 8000 Hz, mono, 8-bit
// µ-law), and the 8-bit PCM WAVE form it is turned into for listening.
namespace tesk {

// A forward-only byte source: the converter reads files and memory the same way.
class SunAudioSource {
public:
    virtual ~SunAudioSource() = default;
    // Reads up to size bytes into data; returns how many were read, 0 at the end.
    virtual std::size_t read(std::uint8_t* data, std::size_t size) = 0;
};

// A source over bytes in memory; it never reads past the given size.
class MemorySunAudioSource : public SunAudioSource {
public:
    MemorySunAudioSource(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}
    std::size_t read(std::uint8_t* data, std::size_t size) override;

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_position = 0;
};

constexpr std::size_t kSunAudioFixedHeaderSize = 24;
constexpr std::size_t kWaveHeaderSize = 44;
// The samples are copied in blocks of this many bytes.
constexpr std::size_t kSunAudioBlockSize = 512;

// Reads and checks the header: magic ".snd", header size at least 24, encoding 1
// (µ-law), 8000 samples a second, one channel, and the rest of the header present.
// On success the source stands at the first sample byte.
bool readSunAudioHeader(SunAudioSource& source);

// One µ-law sample as an unsigned 8-bit PCM sample (0x80 is silence).
std::uint8_t muLawToUnsigned8(std::uint8_t muLaw);

// The 44-byte header of an 8000 Hz mono 8-bit PCM WAVE file with sampleCount samples.
std::array<std::uint8_t, kWaveHeaderSize> waveHeader(std::uint32_t sampleCount);

// The largest sample count a WAVE header can describe (its RIFF size is count + 36).
constexpr std::uint64_t kMaxWaveSampleCount = 0xFFFFFFFFull - 36;

// Receives one block of converted samples; false when it could not keep them.
using WaveSampleWriter = std::function<bool(const std::uint8_t* samples, std::size_t count)>;

// Converts the rest of source, which stands after the header, in blocks of 512 and
// hands each block to write. Returns the sample count, or nothing when write fails
// or the count passes kMaxWaveSampleCount.
std::optional<std::uint32_t> convertSunAudioSamples(SunAudioSource& source, const WaveSampleWriter& write);

// The header check over bytes in memory.
bool isSunAudio(const std::uint8_t* data, std::size_t size);

// The whole WAVE file for Sun audio bytes in memory; nothing when the header is refused.
std::optional<std::vector<std::uint8_t>> convertSunAudio(const std::uint8_t* data, std::size_t size);

}  // namespace tesk

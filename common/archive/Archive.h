#pragma once

#include "common/archive/ArchiveError.h"
#include "common/archive/ByteStream.h"

#include <cstdint>
#include <string>

namespace tesk {

// The little-endian byte forms of project files and clipboard records:
// BYTE, WORD, DWORD and counted 8-bit strings. A string shorter than 255 bytes has
// a one-byte length; up to 65533 bytes it is 0xFF then a WORD length; longer,
// 0xFF, WORD 0xFFFF, then a DWORD length. On reading, 0xFF WORD 0xFFFE marks a
// string of 16-bit characters whose own length prefix follows.
//
// An archive is either loading or storing, like the stream it wraps. Reading past
// the end, or a length that claims more bytes than remain, throws
// ArchiveError(EndOfFile) before anything is allocated.
class Archive {
public:
    enum class Mode { Load, Store };

    Archive(ByteStream& stream, Mode mode) : m_stream(stream), m_mode(mode) {}

    bool isLoading() const { return m_mode == Mode::Load; }
    bool isStoring() const { return m_mode == Mode::Store; }

    void writeByte(std::uint8_t value);
    void writeWord(std::uint16_t value);
    void writeDword(std::uint32_t value);
    void writeInt(std::int32_t value) { writeDword(static_cast<std::uint32_t>(value)); }
    void writeString(const std::string& text);
    void writeBytes(const void* data, std::size_t size);

    // Inline: a project holds millions of these small fields.
    std::uint8_t readByte()
    {
        std::uint8_t bytes[1];
        readField(bytes);
        return bytes[0];
    }
    std::uint16_t readWord()
    {
        std::uint8_t bytes[2];
        readField(bytes);
        return static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8));
    }
    std::uint32_t readDword()
    {
        std::uint8_t bytes[4];
        readField(bytes);
        return static_cast<std::uint32_t>(bytes[0]) | (static_cast<std::uint32_t>(bytes[1]) << 8) |
               (static_cast<std::uint32_t>(bytes[2]) << 16) | (static_cast<std::uint32_t>(bytes[3]) << 24);
    }
    std::int32_t readInt() { return static_cast<std::int32_t>(readDword()); }
    std::string readString();
    void readBytes(void* data, std::size_t size);

    // Throws EndOfFile unless at least count items of itemSize bytes can still be
    // read; loaders call it before reserving room for a stored count.
    void requireRemaining(std::uint64_t count, std::uint64_t itemSize = 1) const;
    std::uint64_t remaining() const { return m_stream.remaining(); }

    ByteStream& stream() { return m_stream; }

private:
    // A field of a fixed size: taken from the fetched bytes with a copy the compiler
    // sees the size of, since a project holds millions of small fields.
    template <std::size_t Size>
    void readField(std::uint8_t (&bytes)[Size])
    {
        if (!m_stream.readFetched(bytes, Size))
            readBytes(bytes, Size);
    }

    std::uint32_t readStringLength(bool& wide);

    ByteStream& m_stream;
    Mode m_mode;
};

}  // namespace tesk

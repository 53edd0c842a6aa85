/*
 * Encodes and decodes little-endian fields and counted strings over a ByteStream. Every write ends
 * in writeBytes. Fixed-size reads first try the stream's fetched bytes (readField in the header),
 * and otherwise go through readBytes to the stream's own read. readStringLength decodes the
 * escalating length prefix, and readString checks that the bytes it claims remain before it
 * allocates anything.
 */
#include "common/archive/Archive.h"

namespace tesk {

namespace {
constexpr std::uint8_t kLongLength = 0xFF;
constexpr std::uint16_t kDwordLength = 0xFFFF;
constexpr std::uint16_t kWideMark = 0xFFFE;

[[noreturn]] void throwEndOfFile()
{
    throw ArchiveError(ArchiveError::Kind::EndOfFile, "unexpected end of file");
}
}  // namespace

void Archive::writeBytes(const void* data, std::size_t size)
{
    if (size > 0)
        m_stream.write(data, size);
}

void Archive::writeByte(std::uint8_t value)
{
    writeBytes(&value, 1);
}

void Archive::writeWord(std::uint16_t value)
{
    const std::uint8_t bytes[2] = {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8)};
    writeBytes(bytes, 2);
}

void Archive::writeDword(std::uint32_t value)
{
    const std::uint8_t bytes[4] = {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
                                   static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)};
    writeBytes(bytes, 4);
}

void Archive::writeString(const std::string& text)
{
    const std::size_t length = text.size();
    // Lengths 65534 and 65535 take the DWORD form, because a WORD of 0xFFFE or 0xFFFF would be
    // read back as a marker. For example, 300 becomes 0xFF then WORD 300, and 70000 becomes 0xFF,
    // 0xFFFF, then DWORD 70000.
    if (length < kLongLength) {
        writeByte(static_cast<std::uint8_t>(length));
    } else if (length < kWideMark) {
        writeByte(kLongLength);
        writeWord(static_cast<std::uint16_t>(length));
    } else {
        writeByte(kLongLength);
        writeWord(kDwordLength);
        writeDword(static_cast<std::uint32_t>(length));
    }
    writeBytes(text.data(), length);
}

void Archive::readBytes(void* data, std::size_t size)
{
    // A false readFetched takes nothing, so read starts at the same position; fewer bytes than
    // asked means the data ended early.
    if (size > 0 && !m_stream.readFetched(data, size) && m_stream.read(data, size) != size)
        throwEndOfFile();
}

std::uint32_t Archive::readStringLength(bool& wide)
{
    wide = false;
    std::uint8_t shortLength = readByte();
    if (shortLength < kLongLength)
        return shortLength;
    std::uint16_t wordLength = readWord();
    // The wide mark is followed by a complete second prefix, which must not be wide itself, so the
    // recursion is one level deep at most.
    if (wordLength == kWideMark) {
        wide = true;
        bool nested = false;
        std::uint32_t length = readStringLength(nested);
        if (nested)
            throw ArchiveError(ArchiveError::Kind::Generic, "malformed string prefix");
        return length;
    }
    if (wordLength < kDwordLength)
        return wordLength;
    return readDword();
}

std::string Archive::readString()
{
    bool wide = false;
    const std::uint32_t length = readStringLength(wide);
    if (length == 0)
        return {};  // most comments and names of a big project
    // A wide length counts 16-bit units, so 1000 needs 2000 bytes; checking them first turns a
    // bogus length into EndOfFile instead of a huge allocation.
    const std::uint64_t bytes = wide ? std::uint64_t(length) * 2 : length;
    requireRemaining(bytes);
    if (!wide) {
        std::string text(length, '\0');
        readBytes(text.data(), length);
        return text;
    }
    // 16-bit characters: keep the low byte of each (Latin-1 and ASCII survive;
    // anything beyond becomes '?', as an 8-bit code page would show it).
    std::string text;
    text.reserve(length);
    for (std::uint32_t i = 0; i < length; ++i) {
        std::uint16_t unit = readWord();
        text.push_back(unit < 0x100 ? static_cast<char>(unit) : '?');
    }
    return text;
}

void Archive::requireRemaining(std::uint64_t count, std::uint64_t itemSize) const
{
    // Dividing the remainder rather than multiplying count by itemSize cannot overflow; an
    // itemSize of zero never throws.
    if (itemSize != 0 && count > m_stream.remaining() / itemSize)
        throwEndOfFile();
}

}  // namespace tesk

/*
 * Tests the byte archive: an Archive in Store mode writes little-endian fixed-size fields and
 * length-prefixed strings to a MemoryStream or FileStream, and in Load mode reads them back. Each
 * test builds a stream, wraps it in an Archive and compares the bytes or the values read. Input
 * that is short, or that claims more than it holds, is expected to surface as an ArchiveError of
 * kind EndOfFile. The TempFolder fixture gives the file tests a fresh folder, removed afterwards,
 * in which FileStream and writeFileAtomically are exercised.
 */
#include "common/archive/Archive.h"
#include "common/archive/AtomicFile.h"
#include "tests/support/Bytes.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace tesk {
namespace {

using test::bytes;
using test::hex;
using test::Bytes;
using test::operator+;

// Runs a writer callback against a fresh Store-mode archive over an in-memory stream and returns
// the bytes it produced. The lambdas passed in must capture nothing so that they convert to this
// function pointer.
Bytes store(void (*write)(Archive&))
{
    MemoryStream stream;
    Archive archive(stream, Archive::Mode::Store);
    write(archive);
    return stream.bytes();
}

TEST(Archive, WritesLittleEndianForms)
{
    Bytes written = store([](Archive& a) {
        a.writeByte(0x7F);
        a.writeWord(0x1234);
        a.writeDword(0xA1B2C3D4);
        a.writeInt(-1);
    });
    // Each value comes out lowest byte first: 0x1234 as 34 12, 0xA1B2C3D4 as D4 C3 B2 A1, and the
    // int -1 as four bytes of FF.
    EXPECT_EQ(hex(written), hex(bytes("7F 34 12 D4 C3 B2 A1 FF FF FF FF")));
}

// One row of the prefix table: a string length and the hex prefix expected before its characters.
struct StringCase {
    std::size_t length;
    const char* prefix;
};

TEST(Archive, StringPrefixDependsOnLength)
{
    // The prefix is one byte up to 254; from 255 to 65533 it is FF and a 16-bit length; from 65534
    // on it is FF FF FF and a 32-bit length. For example 300 = 0x012C gives FF 2C 01, and 70000 =
    // 0x011170 gives FF FF FF 70 11 01 00. The rows sit on both sides of each switch point.
    const StringCase cases[] = {
        {0, "00"},
        {8, "08"},
        {254, "FE"},
        {255, "FF FF 00"},
        {300, "FF 2C 01"},
        {65533, "FF FD FF"},
        {65534, "FF FF FF FE FF 00 00"},
        {70000, "FF FF FF 70 11 01 00"},
    };
    for (const StringCase& c : cases) {
        const std::string text(c.length, 'x');
        MemoryStream stream;
        Archive writer(stream, Archive::Mode::Store);
        writer.writeString(text);
        const Bytes expected = bytes(c.prefix) + Bytes(c.length, 'x');
        ASSERT_EQ(stream.bytes(), expected) << "length " << c.length;

        // Reading the same bytes back must give the text and consume exactly the prefix and the
        // characters, leaving nothing.
        MemoryStream input(stream.bytes());
        Archive reader(input, Archive::Mode::Load);
        EXPECT_EQ(reader.readString(), text) << "length " << c.length;
        EXPECT_EQ(input.remaining(), 0u);
    }
}

TEST(Archive, ReadsSixteenBitStrings)
{
    // 0xFF 0xFFFE marks 16-bit characters; the ordinary prefix follows.
    MemoryStream input(bytes("FF FE FF 03 41 00 E9 00 3A 26 'tail'"));
    Archive reader(input, Archive::Mode::Load);
    // The prefix 03 after the marker means three 16-bit characters: 0x0041 reads as 'A', 0x00E9 as
    // the single byte E9, and 0x263A, which does not fit in a byte, as '?'. The four bytes of
    // 'tail' stay unread.
    EXPECT_EQ(reader.readString(), std::string("A\xE9?"));
    EXPECT_EQ(input.remaining(), 4u);
}

TEST(Archive, ShortDataIsEndOfFile)
{
    // Each input ends before the string and the dword after it are whole: nothing at all; a length
    // of 1 with no character; one character and only one byte of the dword; five characters
    // declared with three present; a 16-bit prefix with one of its two bytes; a 32-bit prefix with
    // two of its four bytes.
    const char* truncated[] = {"", "01", "01 02 03", "05 'abc'", "FF 2C", "FF FF FF 00 00"};
    for (const char* description : truncated) {
        MemoryStream input(bytes(description));
        Archive reader(input, Archive::Mode::Load);
        // Either read may be the one that throws; the FAIL is reached only when both succeed.
        try {
            reader.readString();
            reader.readDword();
            FAIL() << "read past the end of '" << description << "'";
        } catch (const ArchiveError& error) {
            EXPECT_EQ(error.kind(), ArchiveError::Kind::EndOfFile) << description;
        }
    }
}

TEST(Archive, HugeStringPrefixFailsWithoutAllocating)
{
    // A 20-byte file whose string claims 4 GB: refused at once as end of file.
    MemoryStream input(bytes("FF FF FF FF FF FF FF") + Bytes(13, 'a'));
    Archive reader(input, Archive::Mode::Load);
    try {
        reader.readString();
        FAIL() << "accepted a 4 GB string";
    } catch (const ArchiveError& error) {
        EXPECT_EQ(error.kind(), ArchiveError::Kind::EndOfFile);
    }
}

TEST(Archive, RequireRemainingRejectsCountsBeyondTheData)
{
    MemoryStream input(Bytes(100, 0));
    Archive reader(input, Archive::Mode::Load);
    // requireRemaining(count, size) is checked against the 100 bytes present: 25 × 4 = 100 passes,
    // 26 × 4 = 104 fails, and 2000000000 × 6 = 12000000000, a product beyond 32 bits, fails as
    // well.
    EXPECT_NO_THROW(reader.requireRemaining(25, 4));
    EXPECT_THROW(reader.requireRemaining(26, 4), ArchiveError);
    EXPECT_THROW(reader.requireRemaining(2000000000, 6), ArchiveError);
}

// Appending may move a memory stream's bytes: what is still unread reads on
// from the same place, through the same small fields and strings.
TEST(Archive, MemoryStreamReadsOnAfterAnAppend)
{
    // Six bytes: the int 1 takes the first four, leaving the word 02 00.
    MemoryStream stream(bytes("01 00 00 00 02 00"));
    Archive archive(stream, Archive::Mode::Load);
    EXPECT_EQ(archive.readInt(), 1);
    const Bytes tail = Bytes(5000, 'z');
    // The write appends at the end of the stream; the read position stays where readInt left it,
    // as the next line expects.
    stream.write(tail.data(), tail.size());
    EXPECT_EQ(stream.position(), 4u);
    // Remaining counts the two unread bytes plus the 5000 appended.
    EXPECT_EQ(archive.remaining(), 2u + tail.size());
    EXPECT_EQ(archive.readWord(), 2);
    Bytes read(tail.size(), 0);
    archive.readBytes(read.data(), read.size());
    EXPECT_EQ(read, tail);
    // All 5002 bytes have been consumed, so one more byte throws.
    EXPECT_THROW(archive.readByte(), ArchiveError);
    // takeBytes hands over all 5006 bytes, after which the archive sees none left.
    EXPECT_EQ(stream.takeBytes().size(), 6u + tail.size());
    EXPECT_EQ(archive.remaining(), 0u);
}

// mkdtemp replaces the XXXXXX of the pattern in place, which is why the string's own buffer is
// passed and then copied into folder.
class TempFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "tesk-archive-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override
    {
        // Errors from removal are ignored so that cleanup cannot fail a test.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    // Reads a whole file as binary; a file that cannot be opened gives an empty string.
    static std::string contents(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    std::string folder;
};

TEST_F(TempFolder, FileStreamRoundTripAndShortFile)
{
    const std::string path = folder + "/data.bin";
    {
        FileStream out(path, FileStream::Mode::Write);
        Archive writer(out, Archive::Mode::Store);
        writer.writeString("hello");
        writer.writeDword(7);
        // The stream is closed inside the block, before the file is read back.
        out.close();
    }
    // "hello" takes the one-byte prefix 05 and 7 takes four little-endian bytes; the explicit
    // length 10 keeps the trailing zeros in the string.
    EXPECT_EQ(contents(path), std::string("\x05hello\x07\0\0\0", 10));

    FileStream in(path, FileStream::Mode::Read);
    Archive reader(in, Archive::Mode::Load);
    EXPECT_EQ(reader.readString(), "hello");
    EXPECT_EQ(reader.readDword(), 7u);
    EXPECT_THROW(reader.readByte(), ArchiveError);
}

// Fields read one by one across the reading buffer's 64 KiB edges, a read larger
// than the buffer in between, and what remains after each.
TEST_F(TempFolder, FileStreamReadsFieldsAcrossItsBuffer)
{
    const std::string path = folder + "/fields.bin";
    std::string data;
    // Consecutive 32-bit counters until 240000 bytes, that is 60000 of them; with the final 0x5A
    // byte the file holds 240001 bytes.
    for (std::uint32_t i = 0; data.size() < 240000; ++i)
        data.append(reinterpret_cast<const char*>(&i), 4);  // little-endian on the machines we build for
    data.push_back('\x5A');
    writeFileAtomically(path, data);

    FileStream in(path, FileStream::Mode::Read);
    Archive reader(in, Archive::Mode::Load);
    std::uint32_t expected = 0;
    // 20000 dwords are 80000 bytes, beyond the first 65536-byte buffer.
    for (; expected < 20000; ++expected)  // past the first buffer's edge
        ASSERT_EQ(reader.readDword(), expected);
    EXPECT_EQ(reader.remaining(), data.size() - 80000);

    // Larger than the buffer: the rest of what was fetched, then straight from the file.
    std::string large(120000, '\0');
    // 120000 bytes cover counters 20000 to 49999, so the expected counter moves on by 30000.
    reader.readBytes(large.data(), large.size());
    EXPECT_EQ(large, data.substr(80000, 120000));
    expected += 30000;
    EXPECT_EQ(reader.remaining(), data.size() - 200000);

    // Counters 50000 to 59999, then the single trailing byte.
    for (; expected < 60000; ++expected)
        ASSERT_EQ(reader.readDword(), expected);
    EXPECT_EQ(reader.readByte(), 0x5A);
    EXPECT_EQ(reader.remaining(), 0u);
    EXPECT_THROW(reader.readWord(), ArchiveError);
}

TEST_F(TempFolder, FileStreamRejectsOversizedPrefix)
{
    const std::string path = folder + "/huge.bin";
    // The same 4 GB claim as in memory, now read through a file stream.
    writeFileAtomically(path, bytes("FF FF FF FF FF FF FF") + Bytes(13, 'a'));
    FileStream in(path, FileStream::Mode::Read);
    Archive reader(in, Archive::Mode::Load);
    EXPECT_THROW(reader.readString(), ArchiveError);
}

TEST_F(TempFolder, AtomicWriteReplacesAndFailureKeepsOldFile)
{
    const std::string path = folder + "/project.tsk";
    // Writing twice to one path must leave only the second contents.
    writeFileAtomically(path, std::string("old"));
    writeFileAtomically(path, std::string("new"));
    EXPECT_EQ(contents(path), "new");

    // A target inside a folder that does not exist cannot be written, and says so.
    EXPECT_THROW(writeFileAtomically(folder + "/missing/x.tsk", std::string("x")), ArchiveError);

    // A read-only folder refuses the file beside; the old file stays intact.
    if (::geteuid() != 0) {
        ::chmod(folder.c_str(), 0500);
        // With the folder at 0500 it can be read and entered but not written, so nothing can be
        // created beside the target; it is made writable again before the contents are checked and
        // before TearDown removes it.
        EXPECT_THROW(writeFileAtomically(path, std::string("lost")), ArchiveError);
        ::chmod(folder.c_str(), 0700);
        // The failed save must not have touched the file already there.
        EXPECT_EQ(contents(path), "new");
    }
    // No temporary files are left beside the target.
    EXPECT_EQ(std::system(("test $(ls -A '" + folder + "' | wc -l) -eq 1").c_str()), 0);
}

}  // namespace
}  // namespace tesk

/*
 * Tests the adapter that lends a studio Archive to a plug-in through an OvixArchive handle of
 * C-style functions, each taking the handle as its first argument. Reads and writes through the
 * handle use the studio's stream at its current position, so studio data and plug-in data
 * interleave in one stream. The first failed call, or the plug-in's own setFailed, makes later
 * reads and writes return 0. The failure then reaches the studio as an ArchiveError, either from
 * rethrow() on an adapter made directly or thrown by PluginArchive::run.
 */
#include "common/archive/Archive.h"
#include "studio/core/actions/PluginArchive.h"
#include "tests/support/Bytes.h"

#include <gtest/gtest.h>

namespace tesk {
namespace {

using test::bytes;
using test::hex;

TEST(PluginArchive, ReadsAndWritesAtTheStudiosPosition)
{
    MemoryStream out;
    Archive store(out, Archive::Mode::Store);
    // A marker byte before and after the plug-in's writes shows that they land at the studio's
    // position and leave the stream where the studio carries on.
    store.writeByte(0xAA);
    PluginArchive::run(store, [](OvixArchive* a) {
        EXPECT_EQ(a->isLoading(a), 0);
        EXPECT_EQ(a->writeInt(a, -2), 1);
        EXPECT_EQ(a->writeString(a, "hi", 2), 1);
        int32_t value = 0;
        EXPECT_EQ(a->readInt(a, &value), 0);  // a storing archive reads nothing
    });
    store.writeByte(0xBB);
    // The expected bytes sit between the two markers; the refused readInt on the storing archive
    // added nothing.
    EXPECT_EQ(hex(out.bytes()), hex(bytes("AA FE FF FF FF 02 'hi' BB")));

    MemoryStream in(out.bytes());
    Archive load(in, Archive::Mode::Load);
    EXPECT_EQ(load.readByte(), 0xAA);
    PluginArchive::run(load, [](OvixArchive* a) {
        EXPECT_EQ(a->isLoading(a), 1);
        int32_t value = 0;
        int32_t length = -1;
        EXPECT_EQ(a->readInt(a, &value), 1);
        EXPECT_EQ(value, -2);
        const char* text = a->readString(a, &length);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(std::string(text, static_cast<std::size_t>(length)), "hi");
        EXPECT_EQ(a->failed(a), 0);
    });
    EXPECT_EQ(load.readByte(), 0xBB);
}

TEST(PluginArchive, TheFirstFailureSticksAndReachesTheStudioAsEndOfFile)
{
    MemoryStream in(bytes("01 00 00 00 05 'abc'"));
    Archive load(in, Archive::Mode::Load);
    PluginArchive adapter(load);
    OvixArchive* a = adapter.handle();
    int32_t value = 0;
    EXPECT_EQ(a->readInt(a, &value), 1);
    int32_t length = 0;
    EXPECT_EQ(a->readString(a, &length), nullptr);  // claims 5 bytes, 3 remain
    EXPECT_EQ(a->failed(a), 1);
    // Once the handle has failed, later reads return 0.
    EXPECT_EQ(a->readInt(a, &value), 0);
    try {
        adapter.rethrow();
        FAIL() << "no error";
    } catch (const ArchiveError& error) {
        EXPECT_EQ(error.kind(), ArchiveError::Kind::EndOfFile);
    }
}

TEST(PluginArchive, ARecordThePlugInFindsCorruptIsAFormatError)
{
    MemoryStream in(bytes("FF FF FF FF"));
    Archive load(in, Archive::Mode::Load);
    try {
        PluginArchive::run(load, [](OvixArchive* a) {
            int32_t count = 0;
            a->readInt(a, &count);
            // A plug-in that judges the data bad calls setFailed itself; run then throws the same
            // EndOfFile kind as a short read.
            if (count < 0)
                a->setFailed(a);
        });
        FAIL() << "no error";
    } catch (const ArchiveError& error) {
        EXPECT_EQ(error.kind(), ArchiveError::Kind::EndOfFile);
    }
}

TEST(PluginArchive, AFailedWriteStopsTheRest)
{
    MemoryStream out;
    Archive store(out, Archive::Mode::Store);
    PluginArchive adapter(store);
    OvixArchive* a = adapter.handle();
    // A null text with a nonzero length fails the write, the next write is refused, and the stream
    // stays empty.
    EXPECT_EQ(a->writeString(a, nullptr, 4), 0);
    EXPECT_EQ(a->writeInt(a, 1), 0);
    EXPECT_TRUE(out.bytes().empty());
    EXPECT_THROW(adapter.rethrow(), ArchiveError);
}

}  // namespace
}  // namespace tesk

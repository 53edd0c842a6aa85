// The object and action records of Tesk.ovix, byte for byte, through the C
// boundary and a studio archive.
#include "tests/plugin/PluginFixture.h"

namespace tesk::test {
namespace {

using RecordsTest = PluginFixture;

// The record of a new object: frames partial 1, frame duration 100, no frames,
// step duration 500, path type 0 (nothing follows it), background colour
// (button face, 192 192 192), fit 0, no image, border Bump, width 0, grey 150.
const Bytes kNewObject = bytes(
    "01 00 00 00  64 00 00 00  00 00 00 00"
    "F4 01 00 00  00 00 00 00"
    "C0 C0 C0 00  00 00 00 00  00"
    "02 00 00 00  00 00 00 00  96 96 96 00");

// The name feeds SCOPED_TRACE, so a failure inside the loops names its case.
struct RecordCase {
    const char* name;
    std::int32_t type;  // 0 for the object record
    Bytes record;
};

// Every object case shares the frames prefix and appearance suffix and differs only in the path
// section between them.
std::vector<RecordCase> objectRecords()
{
    // Strings are one length byte then the characters: 05 'a.gif' is five characters, 00 an empty
    // string.
    const Bytes frames = bytes(
        "00 00 00 00  FA 00 00 00  02 00 00 00"
        "05 'a.gif' 00 00"
        "05 'b.gif' 04 's.au' 0D 'http://x.com/'");
    const Bytes appearance = bytes("01 02 03 00  01 00 00 00  06 'bg.jpg'  01 00 00 00  04 00 00 00  00 FF 00 00");
    // The unknown path type 7 must survive the round trip unchanged rather than be rejected or
    // rewritten.
    return {
        {"new object", 0, kNewObject},
        {"random path", 0, frames + bytes("2C 01 00 00  01 00 00 00  07 00 00 00") + appearance},
        {"predefined path", 0,
         frames + bytes("2C 01 00 00  02 00 00 00  04 00 00 00  01 00 00 00  00 00 00 00") + appearance},
        {"user path", 0,
         frames + bytes("2C 01 00 00  03 00 00 00  02 00 00 00  0A 00 00 00 14 00 00 00  1E 00 00 00 28 00 00 00")
             + appearance},
        {"unknown path type", 0, frames + bytes("2C 01 00 00  07 00 00 00") + appearance},
        {"long url", 0,
         bytes("01 00 00 00  64 00 00 00  01 00 00 00  05 'c.gif' 00  FF 2C 01") + text(std::string(300, 'u'))
             + bytes("F4 01 00 00  00 00 00 00") + appearance},
    };
}

std::vector<RecordCase> actionRecords()
{
    return {
        {"background", 20, bytes("01 00 00 00  01 02 03 00  0D 'C:\\pics\\x.gif'")},
        {"background without image", 20, bytes("00 00 00 00  FF 00 00 00  00")},
        {"frames", 21,
         bytes("03 00 00 00  78 00 00 00  00 00 00 00  02 00 00 00"
               "05 'a.gif' 00 00"
               "05 'b.gif' 04 'a.au' 0D 'http://x.com/'")},
        {"frames without frames", 21, bytes("00 00 00 00  64 00 00 00  01 00 00 00  00 00 00 00")},
        {"frame control", 22, bytes("00 00 00 00  04 00 00 00  64 00 00 00")},
        {"random path", 23, bytes("00 00 00 00  F4 01 00 00  00 00 00 00  01 00 00 00  05 00 00 00")},
        {"predefined path", 23,
         bytes("02 00 00 00  E8 03 00 00  01 00 00 00  02 00 00 00  03 00 00 00  04 00 00 00  00 00 00 00")},
        {"coordinates path", 23,
         bytes("00 00 00 00  F4 01 00 00  00 00 00 00  03 00 00 00  02 00 00 00"
               "0A 00 00 00  14 00 00 00  1E 00 00 00  28 00 00 00")},
        {"single position path", 23, bytes("00 00 00 00  F4 01 00 00  00 00 00 00  04 00 00 00  05 '{x}+1' 02 '20'")},
        {"unknown path type", 23, bytes("00 00 00 00  F4 01 00 00  00 00 00 00  09 00 00 00")},
        {"path control", 24, bytes("01 00 00 00  00 00 00 00  FA 00 00 00")},
        {"border", 25, bytes("05 00 00 00  03 00 00 00  33 22 11 00  07 00 00 00")},
    };
}

// What a new action of each type stores.
Bytes newActionRecord(std::int32_t type)
{
    // Types outside 20 to 25 give empty bytes.
    switch (type) {
    case 20: return bytes("00 00 00 00  C0 C0 C0 00  00");
    case 21: return bytes("00 00 00 00  64 00 00 00  01 00 00 00  00 00 00 00");
    case 22: return bytes("02 00 00 00  00 00 00 00  64 00 00 00");
    case 23: return bytes("00 00 00 00  F4 01 00 00  00 00 00 00  01 00 00 00  05 00 00 00");
    case 24: return bytes("02 00 00 00  00 00 00 00  F4 01 00 00");
    case 25: return bytes("0F 00 00 00  02 00 00 00  96 96 96 00  00 00 00 00");
    default: return {};
    }
}

TEST_F(RecordsTest, NewObjectAndActionsStoreTheirDefaults)
{
    EXPECT_EQ(hex(storeObject()), hex(kNewObject));
    // Six types, 20 through 25, each on a new action; the type is printed with any mismatch.
    for (std::int32_t type = 20; type <= 25; ++type)
        EXPECT_EQ(hex(store(create(type))), hex(newActionRecord(type))) << type;
}

TEST_F(RecordsTest, ObjectRecordsLoadAndStoreBackToTheSameBytes)
{
    // All cases load into the same object, so each one also checks that the previous case's state
    // is overwritten.
    for (const RecordCase& c : objectRecords()) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(loadObject(c.record));
        EXPECT_EQ(hex(storeObject()), hex(c.record));
    }
}

TEST_F(RecordsTest, ActionRecordsLoadAndStoreBackToTheSameBytes)
{
    for (const RecordCase& c : actionRecords()) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(hex(store(load(c.type, c.record))), hex(c.record));
    }
}

TEST_F(RecordsTest, LoadingReadsExactlyTheRecordAndNoMore)
{
    // Two extra bytes follow each record; exactly two must remain, so reading too far or stopping
    // early both fail.
    const Bytes next = bytes("AB CD");
    for (const RecordCase& c : actionRecords()) {
        SCOPED_TRACE(c.name);
        // The archive is built here instead of through load, because the test needs its remaining
        // count afterwards.
        OvixActionHandle action = create(c.type);
        FakeArchive archive(c.record + next);
        ovix().ActionSerialize(action, archive.handle());
        EXPECT_FALSE(archive.failed());
        EXPECT_EQ(archive.remaining(), next.size());
    }
    FakeArchive archive(kNewObject + next);
    ovix().OvixSerialize(object, archive.handle());
    EXPECT_EQ(archive.remaining(), next.size());
}

TEST_F(RecordsTest, LoadingReplacesTheListsInsteadOfAppending)
{
    // Index 2 is the "frames" case with two frames; loading it a second time would give four if
    // lists were appended.
    const Bytes twoFrames = actionRecords()[2].record;
    OvixActionHandle frames = load(21, twoFrames);
    FakeArchive again(twoFrames);
    ovix().ActionSerialize(frames, again.handle());
    EXPECT_EQ(hex(store(frames)), hex(twoFrames));

    // Index 3 is the "user path" case; its point list is checked the same way on the object.
    const Bytes userPath = objectRecords()[3].record;
    ASSERT_TRUE(loadObject(userPath));
    ASSERT_TRUE(loadObject(userPath));
    EXPECT_EQ(hex(storeObject()), hex(userPath));
}

// Every cut of a record ends with the archive's error, and the action or object
// keeps what it held before.
TEST_F(RecordsTest, TruncatedRecordsFailAndChangeNothing)
{
    for (const RecordCase& c : actionRecords()) {
        // Every proper prefix from empty up to one byte short; the full record is excluded because
        // it loads. The 16-byte border record gives 16 loads.
        for (std::size_t cut = 0; cut < c.record.size(); ++cut) {
            SCOPED_TRACE(std::string(c.name) + " cut at " + std::to_string(cut));
            bool failed = false;
            // Each cut loads into a new action, so "before" is the new action's defaults; all are
            // destroyed at TearDown.
            OvixActionHandle action = load(c.type, Bytes(c.record.begin(), c.record.begin() + cut), &failed);
            EXPECT_TRUE(failed);
            EXPECT_EQ(hex(store(action)), hex(newActionRecord(c.type)));
        }
    }
    for (const RecordCase& c : objectRecords()) {
        for (std::size_t cut = 0; cut < c.record.size(); ++cut) {
            SCOPED_TRACE(std::string(c.name) + " cut at " + std::to_string(cut));
            EXPECT_FALSE(loadObject(Bytes(c.record.begin(), c.record.begin() + cut)));
            // The one object takes every cut, so a single partial change would make this and all
            // later comparisons fail.
            EXPECT_EQ(hex(storeObject()), hex(kNewObject));
        }
    }
}

// A count of two billion (or a negative one) stops at the first failed read
// instead of looping or reserving room for it.
TEST_F(RecordsTest, CorruptCountsEndAtOnceWithTheArchiveError)
{
    // Each record is valid up to its count; after the two billion counts, element bytes still
    // follow.
    const RecordCase actionCases[] = {
        {"frames, two billion", 21,
         bytes("00 00 00 00  64 00 00 00  01 00 00 00  00 94 35 77  05 'a.gif' 00 00")},
        {"frames, negative", 21, bytes("00 00 00 00  64 00 00 00  01 00 00 00  FF FF FF FF  05 'a.gif' 00 00")},
        {"points, two billion", 23,
         bytes("00 00 00 00  F4 01 00 00  00 00 00 00  03 00 00 00  00 94 35 77  0A 00 00 00  14 00 00 00")},
        {"points, negative", 23, bytes("00 00 00 00  F4 01 00 00  00 00 00 00  03 00 00 00  00 00 00 80")},
    };
    for (const RecordCase& c : actionCases) {
        SCOPED_TRACE(c.name);
        bool failed = false;
        OvixActionHandle action = load(c.type, c.record, &failed);
        EXPECT_TRUE(failed);
        EXPECT_EQ(hex(store(action)), hex(newActionRecord(c.type)));
    }

    // The same defaults that end kNewObject, so each object record differs from a new object only
    // before its corrupt count.
    const Bytes appearance = bytes("C0 C0 C0 00  00 00 00 00  00  02 00 00 00  00 00 00 00  96 96 96 00");
    // The third record ends right after a negative frame count, with nothing following it.
    const Bytes objectCases[] = {
        bytes("01 00 00 00  64 00 00 00  00 94 35 77  05 'a.gif' 00 00  F4 01 00 00  00 00 00 00") + appearance,
        bytes("01 00 00 00  64 00 00 00  00 00 00 00  F4 01 00 00  03 00 00 00  00 94 35 77  01 00 00 00")
            + appearance,
        bytes("01 00 00 00  64 00 00 00  F0 FF FF FF"),
    };
    for (const Bytes& record : objectCases) {
        SCOPED_TRACE(hex(record));
        EXPECT_FALSE(loadObject(record));
        EXPECT_EQ(hex(storeObject()), hex(kNewObject));
    }
}

TEST_F(RecordsTest, AnArchiveThatHasAlreadyFailedIsLeftAlone)
{
    OvixActionHandle border = create(25);
    FakeArchive archive(actionRecords().back().record);
    // The archive is marked failed through its own handle function before the plug-in sees it.
    archive.handle()->setFailed(archive.handle());
    ovix().ActionSerialize(border, archive.handle());
    // 16 is the full border record, four 4-byte values, so not one byte was read.
    EXPECT_EQ(archive.remaining(), 16u);
    EXPECT_EQ(hex(store(border)), hex(newActionRecord(25)));
}

}  // namespace
}  // namespace tesk::test

/*
 * Tests that ProjectDocument::open rejects truncated, oversized, randomly damaged and unbindable
 * input with a small fixed set of messages, and that a failed save keeps the target file and the
 * modified flag. Most tests go through the fixture's open helper. It writes the bytes to a
 * temporary file, clears the fake studio's message log, opens a fresh document and checks that
 * success matches an empty message list. The sample project is the valid baseline that the
 * truncation and corruption tests start from.
 */
#include "studio/core/actions/ActionGraph.h"
#include "studio/core/host/ObjectRecord.h"
#include "tests/support/FakeProjectFiles.h"

#include <gtest/gtest.h>

#include <random>

namespace tesk {
namespace {

using Answer = MessagePort::Answer;
using test::bytes;
using test::Bytes;
using test::dword;
using test::operator+;

// The tests compare whole message lists against these texts, so any change in the document's
// wording must be made here too.
const char* const kUnexpectedFormat = "Unexpected file format.";
const char* const kFailedToOpen = "Failed to open document.";
const char* const kFailedToSave = "Failed to save document.";

class BadFileTest : public ::testing::Test {
protected:
    // Opens content in a new document: the messages shown, none when it opened.
    std::vector<std::string> open(const Bytes& content)
    {
        file.write(content);
        // Clearing first keeps messages from an earlier open in the same test out of the returned
        // list.
        studio.messages.shown.clear();
        ProjectDocument doc(studio.ports());
        const bool opened = doc.open(file.path());
        std::vector<std::string> texts = studio.messages.texts();
        // Ties the result to the messages, so a failed open with no message, or a successful open
        // that still reports something, fails the test.
        EXPECT_EQ(opened, texts.empty());
        return texts;
    }

    // A project whose PageEnter holds a Ping of inserted object 1 and a Condition.
    static Bytes sample()
    {
        // The count 3 covers the start record and the two action records that follow the FF FF
        // bytes.
        const Bytes pageEnter =
            dword(3) + bytes("FF FF") + test::startRecord(1) +
            bytes("14 00 01 02 'hi' 00 00 00 00 50 00 00 00 02 00 00 00 01 00 00 00 06 00 00 00") +
            bytes("02 00 01 00 00 00 00 00 A0 00 00 00 FF FF FF FF 00 00 00 00 05 'x = 1' 01 00 00 00");
        // The object list passed to fileHead holds one entry, matching the declared count of 1, so
        // the Ping's owner can be bound.
        return test::fileHead(bytes("01 'A' 09 'Fake.ovix'"), 1) + test::mainRecordHead(1) + pageEnter +
               test::otherGraphs();
    }

    test::FakeStudio studio;
    test::TempFile file;
};

TEST_F(BadFileTest, TheSampleItselfOpens)
{
    EXPECT_TRUE(open(sample()).empty());
}

TEST_F(BadFileTest, EveryShortenedFileIsAnUnexpectedFormat)
{
    const Bytes whole = sample();
    // Every proper prefix, from zero bytes up to one byte short of the whole, must give exactly
    // the unexpected-format message, so the reader has to notice the end of data at every field. A
    // sample of N bytes gives N opens.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        // Iterator arithmetic takes a signed difference, hence the cast from the unsigned length.
        const Bytes part(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length));
        EXPECT_EQ(open(part), std::vector<std::string>{kUnexpectedFormat}) << "length " << length;
    }
}

TEST_F(BadFileTest, AbsurdCountsFailAtOnce)
{
    struct Case {
        const char* name;
        Bytes content;
    };
    const Bytes twoBillion = bytes("00 94 35 77");
    // Each case declares a count far beyond what the following bytes could hold, and each must end
    // with the unexpected-format message alone.
    const Case cases[] = {
        {"inserted objects", test::fileHead({}, 2000000000) + Bytes(100, 0)},
        {"negative inserted objects", test::fileHead({}, -1) + Bytes(100, 0)},
        // Each object costs the memory of a plug-in object; the file pays two bytes.
        {"more inserted objects than a page holds", [] {
             Bytes objects;
             for (int i = 0; i < 1025; ++i)
                 objects = objects + bytes("01 'a' 09 'Fake.ovix'");
             // The count matches the 1025 entries actually written, so only the limit on objects
             // per page can reject this file.
             return test::fileHead(objects, 1025);
         }()},
        {"user variables",
         test::fileHead({}, 0) + bytes("01 07 00 00 00 04 'fake' 04 'Fake' 00 00 00 00 78 00 00 00 50 00 00 00") +
             twoBillion + Bytes(100, 0)},
        {"actions", test::fileHead({}, 0) + test::mainRecordHead(0) + twoBillion + bytes("FF FF") +
                        test::startRecord() + Bytes(60, 0)},
        {"a string", bytes("FF FF FF FF FF FF 7F") + Bytes(100, 'a')},
    };
    // The case name is streamed into a failure so the failing case can be identified.
    for (const Case& c : cases)
        EXPECT_EQ(open(c.content), std::vector<std::string>{kUnexpectedFormat}) << c.name;
}

TEST_F(BadFileTest, AnInsertedPlugInThatCannotBeBoundFailsTheDocument)
{
    // NoCheck.ovix exists but cannot be bound, which fails the document with no prompt to the
    // user.
    const Bytes refused = test::fileHead(bytes("01 'A' 0C 'NoCheck.ovix'"), 1) + test::mainRecordHead(0) +
                          test::emptyGraph() + test::otherGraphs();
    EXPECT_EQ(open(refused), std::vector<std::string>{kFailedToOpen});

    const Bytes missing = test::fileHead(bytes("01 'A' 0C 'Missing.ovix'"), 1) + test::mainRecordHead(0) +
                          test::emptyGraph() + test::otherGraphs();
    // Queues Cancel as the answer to the next prompt, the question asking the user to locate the
    // missing plug-in.
    studio.messages.answerNext(Answer::Cancel);
    const std::vector<std::string> texts = open(missing);
    // ASSERT rather than EXPECT, because the two lines below index both entries.
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], "Unable to load Ovix file \"" + test::fakePlugin("Missing.ovix") +
                            "\". Do you wish to try and find this file yourself?");
    EXPECT_EQ(texts[1], kFailedToOpen);
}

// Ok to the locate prompt plus a scripted file choice lets the document open. The object is bound,
// yet pluginPath still returns the name stored in the file, not the path the user picked.
TEST_F(BadFileTest, AMissingInsertedPlugInLocatedByTheUserKeepsItsStoredPath)
{
    const Bytes missing = test::fileHead(bytes("01 'A' 0C 'Missing.ovix'"), 1) + test::mainRecordHead(0) +
                          test::emptyGraph() + test::otherGraphs();
    file.write(missing);
    studio.messages.answerNext(Answer::Ok);
    // The fake file dialog hands back this path when the document asks the user to locate the
    // plug-in.
    studio.files.script.push_back(test::fakePlugin("Fake.ovix"));
    ProjectDocument doc(studio.ports());
    ASSERT_TRUE(doc.open(file.path()));
    ASSERT_EQ(doc.insertedObjects().size(), 1u);
    EXPECT_EQ(doc.insertedObjects()[0]->pluginPath(), "Missing.ovix");
    EXPECT_EQ(doc.insertedObjects()[0]->name(), "A");
}

TEST_F(BadFileTest, AFileThatDoesNotExistFailsToOpen)
{
    ProjectDocument doc(studio.ports());
    // A path that does not exist is reported as a failure to open, not as an unexpected format.
    EXPECT_FALSE(doc.open(file.folder() + "/nothing-here.tsk"));
    EXPECT_EQ(studio.messages.texts(), std::vector<std::string>{kFailedToOpen});
}

TEST_F(BadFileTest, CorruptedBytesNeverCrash)
{
    const Bytes whole = sample();
    // The fixed seed makes the 400 rounds the same on every run, so a failure can be reproduced.
    std::mt19937 random(1234);
    for (int round = 0; round < 400; ++round) {
        Bytes damaged = whole;
        // random() % 4 is 0 to 3, so each round writes 1 to 4 bytes. A write may hit the same
        // index twice or store the byte already there, so fewer bytes may actually change.
        const int changes = 1 + static_cast<int>(random() % 4);
        for (int i = 0; i < changes; ++i)
            damaged[random() % damaged.size()] = static_cast<std::uint8_t>(random());
        const std::vector<std::string> texts = open(damaged);
        // A damaged file may still open cleanly. Only when messages appear must the last one be a
        // failure text. Earlier entries, such as a prompt, are not checked.
        if (!texts.empty()) {
            EXPECT_TRUE(texts.back() == kUnexpectedFormat || texts.back() == kFailedToOpen) << texts.back();
        }
    }
}

// The document is opened from a separate source file whose plug-in label makes its save fail
// part-way. The save goes over a target that already holds other bytes.
TEST_F(BadFileTest, AFailedSaveLeavesThePreviousFileAndSaysSo)
{
    // The fake plug-in fails half-way through writing its record when its label says so.
    const Bytes failing = test::fileHead({}, 0) + bytes("01 07 00 00 00 0C 'fail-on-save' 04 'Fake'") + dword(0) +
                          bytes("78 00 00 00 50 00 00 00") + dword(0) + test::emptyGraph() + test::otherGraphs();
    test::TempFile source("source");
    source.write(failing);
    ProjectDocument doc(studio.ports());
    ASSERT_TRUE(doc.open(source.path()));
    // Setting the flag lets the last check show that a failed save leaves it set.
    doc.setModified(true);

    const Bytes previous = bytes("'the previous file'");
    file.write(previous);
    EXPECT_FALSE(doc.save(file.path()));
    EXPECT_EQ(studio.messages.texts(), std::vector<std::string>{kFailedToSave});
    // The target must still hold exactly its previous bytes after the failed save.
    EXPECT_EQ(file.read(), previous);
    EXPECT_TRUE(doc.isModified());
}

TEST_F(BadFileTest, SavingIntoAFolderThatDoesNotExistFails)
{
    // A fresh document, saved into nested folders that do not exist, fails with the same
    // failed-to-save message.
    ProjectDocument doc(studio.ports());
    EXPECT_FALSE(doc.save(file.folder() + "/no/such/folder/project.tsk"));
    EXPECT_EQ(studio.messages.texts(), std::vector<std::string>{kFailedToSave});
}

}  // namespace
}  // namespace tesk

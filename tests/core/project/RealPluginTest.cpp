// The project file with the studio's own animation plug-in, Tesk.ovix, from the
// studio folder of the build.
#include "studio/core/actions/ActionGraph.h"
#include "studio/core/actions/StartAction.h"
#include "studio/core/host/ObjectRecord.h"
#include "tests/support/FakeProjectFiles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/stat.h>

namespace tesk {
namespace {

using test::bytes;
using test::Bytes;
using test::dword;
using test::hex;
using test::operator+;

// The animation object's record as a new object writes it: frames partial 1,
// duration 100, no frames, step 500, path type 0, background colour grey 192,
// no fit, no image, border Bump, width 0, colour grey 150.
Bytes animationRecord()
{
    return bytes("01 00 00 00 64 00 00 00 00 00 00 00 F4 01 00 00 00 00 00 00 C0 C0 C0 00 00 00 00 00 00") +
           bytes("02 00 00 00 00 00 00 00 96 96 96 00");
}

// Concatenates one empty action graph for each event index in the half-open range [from, to), so
// from == to gives an empty result. For example, emptyGraphs(1, 15) yields 14 graphs for events 1
// to 14, which suits a file whose event 0 graph is written out in full.
Bytes emptyGraphs(int from, int to)
{
    Bytes result;
    for (int event = from; event < to; ++event)
        result = result + test::emptyGraph();
    return result;
}

class RealPluginTest : public ::testing::Test {
protected:
    // Runs before every test in this fixture; when it skips, the test body never runs.
    void SetUp() override
    {
        const char* folder = std::getenv("TESK_STUDIO_DIR");
        struct stat info {};
        // Skips rather than fails when the environment variable is unset or its folder holds no
        // Tesk.ovix, so a build without the plug-in still passes these tests.
        if (!folder || ::stat((std::string(folder) + "/Tesk.ovix").c_str(), &info) != 0)
            GTEST_SKIP() << "Tesk.ovix is not built";
        // Given with a trailing slash, in the same form as the folder + "/Tesk.ovix" path that the
        // existence check uses.
        ports = studio.ports(std::string(folder) + "/");
    }

    // Source of the ports; its messages are also read back by the truncation test.
    test::FakeStudio studio;
    StudioPorts ports;
    // A fresh temporary file per test, written to or saved into and then read back.
    test::TempFile file;
};

TEST_F(RealPluginTest, ANewEmptyProject)
{
    ProjectDocument doc(ports);
    ASSERT_TRUE(doc.newDocument());
    ASSERT_TRUE(doc.save(file.path()));
    // A new document must save byte for byte: a head with no references and a count of 0, the
    // animation record, the object record, and empty graphs for all 15 events, 0 through 14.
    const Bytes expected = test::fileHead({}, 0) + bytes("01") + animationRecord() +
                           bytes("04 'Tesk' 00 00 00 00 C8 00 00 00 C8 00 00 00 00 00 00 00") + emptyGraphs(0, 15);
    EXPECT_EQ(hex(file.read()), hex(expected));
}

Bytes backgroundAndBorder()
{
    // Event 0's graph: a start record, then the main object's Background action, then inserted
    // object 1's Border action. The leading dword(3) matches the three actions the round-trip test
    // counts.
    const Bytes pageEnter =
        dword(3) + bytes("FF FF") + test::startRecord(1) +
        bytes("14 00 01 00 0A 00 00 00 5A 00 00 00 02 00 00 00 00 00 00 00") +  // Background of the main object
        bytes("00 00 00 00 01 02 03 00 00") +                                      // no fit, RGB(1, 2, 3), no image
        bytes("19 00 01 00 0A 00 00 00 AA 00 00 00 FF FF FF FF 01 00 00 00") +  // Border of inserted object 1
        bytes("0F 00 00 00 02 00 00 00 96 96 96 00 00 00 00 00");
    // Unlike a new document, the head names one inserted object, Tesk.ovix, with a count of 1.
    // Because event 0's graph is spelled out, only events 1 to 14 are left empty.
    const Bytes content = test::fileHead(bytes("01 'T' 09 'Tesk.ovix'"), 1) + bytes("01") + animationRecord() +
                          bytes("04 'Tesk' 01 00 00 00 C8 00 00 00 C8 00 00 00 00 00 00 00") + pageEnter +
                          emptyGraphs(1, 15);
    return content;
}

TEST_F(RealPluginTest, BackgroundAndBorderOfTwoObjectsRoundTrip)
{
    const Bytes content = backgroundAndBorder();
    file.write(content);
    ProjectDocument doc(ports);
    ASSERT_TRUE(doc.open(file.path())) << hex(content);

    // In this graph, at(0) is the start record, at(1) the Background action and at(2) the Border
    // action.
    ActionGraph* graph = doc.mainObject().eventGraph(0);
    ASSERT_EQ(graph->count(), 3);
    EXPECT_EQ(graph->at(1)->Describe(), "Color: (1,2,3) ");
    // The Border action must be tied to the first inserted object, not to the main object that
    // holds the graph.
    EXPECT_EQ(graph->at(2)->owner(), doc.insertedObjects()[0].get());
    EXPECT_EQ(graph->at(2)->Describe(), "Style: Bump Width: 0");
    // One PARAM line for PageEnter carries both actions' parameters and ends in CRLF.
    EXPECT_EQ(graph->GenerateParam(), "<PARAM NAME=PageEnter VALUE=\"70~1~2~3~-1|!$<150~150~150~2~15~0\">\r\n");

    test::TempFile out;
    ASSERT_TRUE(doc.save(out.path()));
    // Saving what was opened must give back the input exactly, so a field that is read but not
    // written back shows up as a hex difference.
    EXPECT_EQ(hex(out.read()), hex(content));
}

TEST_F(RealPluginTest, ShortenedCopiesAreRefused)
{
    const Bytes whole = backgroundAndBorder();
    // Tries every third prefix length, from the empty file up to one short of the whole; each
    // prefix must fail to open with exactly one message.
    for (std::size_t length = 0; length < whole.size(); length += 3) {
        file.write(Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length)));
        // Cleared each round so that only this round's messages are compared.
        studio.messages.shown.clear();
        // A new document each round, so nothing from an earlier failed open carries over.
        ProjectDocument doc(ports);
        EXPECT_FALSE(doc.open(file.path())) << length;
        EXPECT_EQ(studio.messages.texts(), std::vector<std::string>{"Unexpected file format."}) << length;
    }
}

}  // namespace
}  // namespace tesk

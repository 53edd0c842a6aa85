/*
 * Checks the binary form of an action graph read and written through Archive. Serialize writes the
 * action count, then for each action a two-byte type code (FF FF before the start action) followed
 * by its record and any plug-in data. Links are stored as ids equal to positions in the graph and
 * are resolved after loading; an id naming no action, or naming the start action, becomes no link.
 * The same Serialize call stores or loads depending on the archive's mode. Loading replaces what
 * the graph held and adjusts the owner's reference count to match.
 */
#include "common/archive/Archive.h"
#include "studio/core/actions/ActionGraph.h"
#include "studio/core/actions/ConditionAction.h"
#include "studio/core/actions/StartAction.h"
#include "studio/core/host/ObjectRecord.h"
#include "tests/support/Bytes.h"
#include "tests/support/FakeStudio.h"

#include <gtest/gtest.h>

namespace tesk {
namespace {

using test::bytes;
using test::hex;
using test::operator+;

// Records without a document: the schema byte is always there.
class RecordTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        main = std::make_unique<ObjectRecord>(studio.ports());
        ASSERT_EQ(main->bind(nullptr, "Tesk.ovix", true), 1);
        graph = main->eventGraph(0);
    }

    test::Bytes store()
    {
        MemoryStream stream;
        Archive archive(stream, Archive::Mode::Store);
        // Serialize both stores and loads; the archive's mode decides which.
        graph->Serialize(archive);
        return stream.bytes();
    }

    void load(const test::Bytes& data)
    {
        MemoryStream stream(data);
        Archive archive(stream, Archive::Mode::Load);
        graph->Serialize(archive);
    }

    test::FakeStudio studio;
    std::unique_ptr<ObjectRecord> main;
    ActionGraph* graph = nullptr;
};

// The start action's record: schema, empty comment, (10, 10), next id, owner 0.
test::Bytes startRecord(const char* nextId)
{
    // nextId is spliced in as raw bytes so a test can point the start action at any position, or
    // at FF FF FF FF for no link.
    return bytes("01 00 0A 00 00 00 0A 00 00 00") + bytes(nextId) + bytes("00 00 00 00");
}

TEST_F(RecordTest, AGraphIsItsCountThenEachTypeCodeAndRecord)
{
    int32_t five = 5;
    const void* init[] = {&five};
    Action* ping = graph->CreateAction(main.get(), 20, 30, 100, init);
    ping->setComment("c");
    auto* branch = static_cast<ConditionAction*>(graph->CreateAction(main.get(), 2, -4, 300));
    branch->setExpression("x = 1");
    graph->startAction()->setNext(ping);
    ping->setNext(branch);
    // The branch targets ping, so its record ends with ping's id 1 after the expression, while the
    // start action stores next id 1 and ping stores next id 2.
    branch->setConditionTargetLink(ping);

    const test::Bytes expected = bytes("03 00 00 00") +
                                 bytes("FF FF") + startRecord("01 00 00 00") +
                                 bytes("14 00 01 01 'c' 1E 00 00 00 64 00 00 00 02 00 00 00 00 00 00 00") +
                                 bytes("05 00 00 00") +  // the plug-in's data
                                 bytes("02 00 01 00 FC FF FF FF 2C 01 00 00 FF FF FF FF 00 00 00 00") +
                                 bytes("05 'x = 1' 01 00 00 00");
    // The values set above, position (30, 100), comment "c" and ping's plug-in value 5, appear in
    // the bytes in that order.
    EXPECT_EQ(hex(store()), hex(expected));
}

TEST_F(RecordTest, LoadingResolvesLinksByPosition)
{
    const test::Bytes file = bytes("04 00 00 00") +
                             bytes("FF FF") + startRecord("02 00 00 00") +
                             bytes("15 00 01 04 'note' 00 00 00 00 50 00 00 00 03 00 00 00 00 00 00 00 09 00 00 00") +
                             bytes("02 00 01 00 00 00 00 00 00 00 00 00 01 00 00 00 00 00 00 00 00 03 00 00 00") +
                             bytes("16 00 01 00 00 00 00 00 00 00 00 00 FF FF FF FF 00 00 00 00 02 00 00 00");
    load(file);

    ASSERT_EQ(graph->count(), 4);
    Action* pong = graph->at(1);
    auto* branch = dynamic_cast<ConditionAction*>(graph->at(2));
    Action* count = graph->at(3);
    ASSERT_NE(branch, nullptr);
    EXPECT_EQ(graph->startAction()->next(), branch);
    EXPECT_EQ(pong->typeCode(), 21);
    EXPECT_EQ(pong->comment(), "note");
    EXPECT_EQ(pong->position(), (Point{0, 80}));
    EXPECT_EQ(pong->next(), count);
    EXPECT_EQ(pong->Describe(), "Value 9");
    EXPECT_EQ(branch->expression(), "");
    EXPECT_EQ(branch->next(), pong);
    EXPECT_EQ(branch->conditionTarget(), count);
    EXPECT_EQ(count->next(), nullptr);
    EXPECT_EQ(count->Describe(), "Value 2");
    // Three actions besides the start action, each counting as one reference on main.
    EXPECT_EQ(main->referenceCount(), 3);
    // After loading, each action's id equals its position, which is what lets storing again
    // produce the same bytes.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(graph->at(i)->id(), i);

    // Saved again, the same bytes.
    EXPECT_EQ(hex(store()), hex(file));
}

TEST_F(RecordTest, StoredIdsThatNameNoActionOrTheStartActionBecomeNoLink)
{
    const test::Bytes file = bytes("02 00 00 00") +
                             bytes("FF FF") + startRecord("07 00 00 00") +
                             bytes("02 00 01 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 F6 FF FF FF");
    load(file);
    auto* branch = static_cast<ConditionAction*>(graph->at(1));
    // The start action's next id 7 names no action, the branch's next names the start action, and
    // its target id is negative; all three load as null.
    EXPECT_EQ(graph->startAction()->next(), nullptr);
    EXPECT_EQ(branch->next(), nullptr);
    EXPECT_EQ(branch->conditionTarget(), nullptr);
}

TEST_F(RecordTest, LoadingReplacesWhatTheGraphHeld)
{
    graph->CreateAction(main.get(), 20, 0, 0);
    load(bytes("01 00 00 00 FF FF") + startRecord("FF FF FF FF"));
    EXPECT_EQ(graph->count(), 1);
    // The action created before the load is gone and its reference released, leaving only the
    // start action.
    EXPECT_EQ(main->referenceCount(), 0);
}

TEST_F(RecordTest, CountsTheDataCannotHoldFailAtOnce)
{
    struct Case {
        const char* name;
        test::Bytes data;
    };
    // Each input declares more than its data holds or stops partway through a field, and load must
    // throw an ArchiveError of kind EndOfFile.
    const Case cases[] = {
        {"two billion actions", bytes("00 94 35 77 FF FF") + startRecord("FF FF FF FF")},
        {"no start action", bytes("00 00 00 00")},
        {"a negative count", bytes("FF FF FF FF FF FF") + startRecord("FF FF FF FF")},
        {"a record cut short", bytes("02 00 00 00 FF FF") + startRecord("FF FF FF FF") + bytes("14 00 01 00 00")},
        {"a missing count", bytes("01 00")},
    };
    for (const Case& c : cases) {
        try {
            load(c.data);
            // Reached only if load returned without throwing.
            ADD_FAILURE() << c.name << " loaded";
        } catch (const ArchiveError& error) {
            EXPECT_EQ(error.kind(), ArchiveError::Kind::EndOfFile) << c.name;
        }
    }
}

TEST_F(RecordTest, AnActionOfAnUnknownTypeIsAPlainActionWithoutPlugInData)
{
    load(bytes("02 00 00 00 FF FF") + startRecord("01 00 00 00") +
         bytes("E8 03 01 00 00 00 00 00 00 00 00 00 FF FF FF FF 00 00 00 00"));
    ASSERT_EQ(graph->count(), 2);
    // Type code 1000 names no known action; it loads as a plain action with no plug-in handle,
    // which writes no text.
    EXPECT_EQ(graph->at(1)->typeCode(), 1000);
    EXPECT_EQ(graph->at(1)->pluginHandle(), nullptr);
    EXPECT_EQ(graph->at(1)->GenerateText(), "");
}

}  // namespace
}  // namespace tesk

/*
 * Tests the table of host service functions that a plug-in calls, passing its record as an opaque
 * host pointer. Each test binds a record to Tesk.ovix as the main object over a fake studio. The
 * tests then check the text services (action headers, parameter encoding and embedded
 * expressions), the variable services by slot and table, the pickers and the audio resources. Text
 * results are held by the record between calls.
 */
#include "studio/core/expr/ExpressionEngine.h"
#include "studio/core/host/HostServices.h"
#include "studio/core/host/ObjectRecord.h"
#include "tests/support/FakeStudio.h"

#include <gtest/gtest.h>

namespace tesk {
namespace {

class HostServicesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        record = std::make_unique<ObjectRecord>(studio.ports());
        ASSERT_EQ(record->bind(nullptr, "Tesk.ovix", true), 1);
    }

    // Every test uses the one table returned by hostServices(); each call's first argument picks
    // the record it acts on.
    const OvixHostServices& services = hostServices();
    test::FakeStudio studio;
    std::unique_ptr<ObjectRecord> record;
};

TEST_F(HostServicesTest, ReservedEntriesAreHarmless)
{
    void* host = record.get();
    // Reserved entries must be callable with a bound record; reserved1 answers 0.
    services.reserved0(host);
    EXPECT_EQ(services.reserved1(host), 0);
    services.reserved2(host);
    services.reserved7(host);
    services.reserved8(host);
    services.reserved16(host);
    services.reserved17(host);
}

TEST_F(HostServicesTest, ActionHeaderPrefixesInsertedObjectsWithTheirPageIndex)
{
    EXPECT_STREQ(services.actionHeader(record.get(), 2), "%");
    EXPECT_STREQ(services.actionHeader(record.get(), 20), "7");

    ObjectRecord inserted(studio.ports());
    ASSERT_EQ(inserted.bind(nullptr, "Fake.ovix", false), 1);
    inserted.setPageIndex(1);
    // A record that is not the main object gets a leading "!" and a character for its page index
    // before the action's own character; the main record gets that character alone.
    EXPECT_STREQ(services.actionHeader(&inserted, 20), "!$7");
    inserted.setPageIndex(3);
    EXPECT_STREQ(services.actionHeader(&inserted, 20), "!&7");
}

TEST_F(HostServicesTest, EncodeParameterEscapesSeparatorsAndQuotes)
{
    struct Case {
        const char* text;
        int last;
        const char* encoded;
    };
    // A bar or tilde is escaped with a backslash unless one already precedes it, and a double
    // quote becomes two apostrophes. last picks the terminator: 0 appends ~ and 1 appends |.
    const Case cases[] = {
        {"a|b", 0, "a\\|b~"},
        {"a\\|b", 1, "a\\|b|"},
        {"x~y", 1, "x\\~y|"},
        {"", 0, "~"},
        {"", 1, "|"},
        {"say \"hi\"", 1, "say ''hi''|"},
        {"end\"", 0, "end''~"},
        // After a quote the previous character is an apostrophe, so the bar is escaped.
        {"\"|", 1, "''\\||"},
        {"back\\slash", 1, "back\\slash|"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(services.encodeParameter(record.get(), c.text, c.last), c.encoded) << c.text;
}

TEST_F(HostServicesTest, TextResultsLiveInTheRecordsScratchTextUntilTheNextCall)
{
    const char* first = services.actionHeader(record.get(), 2);
    EXPECT_STREQ(first, "%");
    // A long result in between must not spoil a later short one; first is not read again, since
    // the buffer is reused.
    services.encodeParameter(record.get(), "long enough to need its own buffer, surely", 1);
    const char* again = services.actionHeader(record.get(), 3);
    EXPECT_STREQ(again, "&");
}

TEST_F(HostServicesTest, VariablesAreReadAddedAndRenamedBySlot)
{
    void* host = record.get();
    EXPECT_STREQ(services.variableName(host, 40, 2), "PI");
    EXPECT_STREQ(services.variableDescription(host, 40, 2), "Description:\r\nThe value of PI.");
    // Slot 7 of the system table is free, while table 3, table -1 and slot 88 are out of range;
    // all of them answer null.
    EXPECT_EQ(services.variableName(host, 7, 2), nullptr);
    EXPECT_EQ(services.variableName(host, 0, 3), nullptr);
    EXPECT_EQ(services.variableName(host, 0, -1), nullptr);
    EXPECT_EQ(services.variableName(host, 88, 0), nullptr);
    EXPECT_EQ(services.variableDescription(host, -1, 0), nullptr);

    // addVariable takes the first free user slot and gives it an empty value; an invalid name or a
    // duplicate that differs only in case is dropped without taking a slot.
    services.addVariable(host, "speed", "How fast");
    services.addVariable(host, "2bad", "refused by the name rule");
    services.addVariable(host, "Speed", "refused: the name exists");
    EXPECT_STREQ(services.variableName(host, 0, 0), "speed");
    EXPECT_STREQ(services.variableDescription(host, 0, 0), "How fast");
    EXPECT_EQ(services.variableName(host, 1, 0), nullptr);
    const VariableSlot* speed = record->engine().Variable(0, 0);
    EXPECT_EQ(speed->category, VariableSlot::User);
    EXPECT_EQ(speed->value, "");

    // Renaming answers 1 on success, even for a system variable, and 0 for a free slot or a locked
    // one; a locked variable keeps its name.
    EXPECT_EQ(services.renameVariable(host, 0, "timerId", 2), 1);
    EXPECT_STREQ(services.variableName(host, 0, 2), "timerId");
    EXPECT_EQ(services.renameVariable(host, 5, "x", 0), 0);
    record->engine().Variable(0, 0)->lock = 1;
    EXPECT_EQ(services.renameVariable(host, 0, "fast", 0), 0);
    EXPECT_STREQ(services.variableName(host, 0, 0), "speed");
}

TEST_F(HostServicesTest, PickersAnswerThroughThePortOrEmptyWithoutOne)
{
    studio.pickers.variable = "mouseX";
    studio.pickers.function = "Left(";
    EXPECT_STREQ(services.pickVariable(record.get()), "mouseX");
    EXPECT_STREQ(services.pickFunction(record.get()), "Left(");

    // A copy of the ports with no picker port, so both pickers answer the empty string.
    StudioPorts bare = studio.ports();
    bare.pickers = nullptr;
    ObjectRecord lonely(bare);
    EXPECT_STREQ(services.pickVariable(&lonely), "");
    EXPECT_STREQ(services.pickFunction(&lonely), "");
}

TEST_F(HostServicesTest, AddAudioResourceAnswersTheIndexOfThePath)
{
    record->prepareResources();
    EXPECT_EQ(services.addAudioResource(record.get(), "a.au"), 0);
    EXPECT_EQ(services.addAudioResource(record.get(), "b.au"), 1);
    // A path added again gives back its first index.
    EXPECT_EQ(services.addAudioResource(record.get(), "a.au"), 0);
}

TEST_F(HostServicesTest, ExpandEmbeddedTextReplacesExpressionsByTheirValues)
{
    void* host = record.get();
    EXPECT_STREQ(services.expandEmbeddedText(host, "no braces \\ here"), "no braces \\ here");
    EXPECT_STREQ(services.expandEmbeddedText(host, "x={1 + 2}!"), "x=3!");
    EXPECT_STREQ(services.expandEmbeddedText(host, "\\{1 + 2\\}"), "{1 + 2}");
    EXPECT_STREQ(services.expandEmbeddedText(host, "pi {PI}"), "pi 3.141593");
    // An unknown name fails as a syntax error, shown once through the studio's port, and leaves
    // nothing between the brackets.
    EXPECT_STREQ(services.expandEmbeddedText(host, "[{nosuch}]"), "[]");
    EXPECT_EQ(studio.messages.texts(), std::vector<std::string>{"Syntax error."});
}

TEST_F(HostServicesTest, AppendWizardActionWithoutADocumentFails)
{
    EXPECT_EQ(services.appendWizardAction(record.get(), 0, 20, nullptr, 1), 0);
}

}  // namespace
}  // namespace tesk

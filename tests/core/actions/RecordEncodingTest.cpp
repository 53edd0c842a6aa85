#include "studio/core/actions/RecordEncoding.h"
#include "studio/core/expr/ExpressionEngine.h"
#include "studio/core/host/ObjectRecord.h"
#include "tests/support/FakeStudio.h"

#include <gtest/gtest.h>

namespace tesk {
namespace {

class RecordEncodingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        main = std::make_unique<ObjectRecord>(studio.ports());
        ASSERT_EQ(main->bind(nullptr, "Tesk.ovix", true), 1);
        main->engine().AddVariable("x", "", 0, VariableSlot::User, -1, "0");
        main->engine().AddVariable("y", "", 0, VariableSlot::User, -1, "0");
    }

    test::FakeStudio studio;
    std::unique_ptr<ObjectRecord> main;
};

TEST_F(RecordEncodingTest, HeadersOfTheMainObjectAreOneCharacter)
{
    EXPECT_EQ(ActionHeader(main.get(), 2), "%");
    EXPECT_EQ(ActionHeader(main.get(), 12), "/");
    EXPECT_EQ(ActionHeader(main.get(), 6), ")");
    EXPECT_EQ(ActionHeader(main.get(), 20), "7");
    EXPECT_EQ(ActionHeader(nullptr, 2), "");
    // Only the low 8 bits of the sum count.
    EXPECT_EQ(ActionHeader(main.get(), 256 + 20), "7");
    EXPECT_EQ(ActionHeader(main.get(), 2147483647), std::string(1, static_cast<char>(34)));
}

TEST_F(RecordEncodingTest, HeadersOfInsertedObjectsNameTheirPageIndex)
{
    ObjectRecord inserted(studio.ports());
    ASSERT_EQ(inserted.bind(nullptr, "Fake.ovix", false), 1);
    inserted.setPageIndex(3);
    EXPECT_EQ(ActionHeader(&inserted, 20), "!&7");
    inserted.setPageIndex(1);
    EXPECT_EQ(ActionHeader(&inserted, 2), "!$%");
}

TEST_F(RecordEncodingTest, ParametersEscapeSeparatorsOnceAndReplaceQuotes)
{
    struct Case {
        const char* text;
        bool last;
        const char* encoded;
    };
    const Case cases[] = {
        {"a|b", false, "a\\|b~"},
        {"a|b", true, "a\\|b|"},
        {"x\\|y", true, "x\\|y|"},
        {"~", true, "\\~|"},
        {"\"", false, "''~"},
        {"a\"b\"", true, "a''b''|"},
        {"", false, "~"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EncodeParameter(c.text, main.get(), c.last), c.encoded) << c.text;
    EXPECT_EQ(EncodeParameter("a|b", nullptr, true), "");
}

TEST_F(RecordEncodingTest, ReferencesAreDecimalParameters)
{
    EXPECT_EQ(EncodeReference(2500, main.get(), true), "2500|");
    EXPECT_EQ(EncodeReference(-1, main.get(), false), "-1~");
    EXPECT_EQ(EncodeReference(0, nullptr, true), "");
}

TEST_F(RecordEncodingTest, EmbeddedExpressionsAreConverted)
{
    struct Case {
        const char* text;
        const char* encoded;
    };
    const Case cases[] = {
        {"v={x}", "v={e#}|"},
        {"{x + 1} and {y}", "{e#+_1_} and {e$}|"},
        // An escaped brace is copied as it is.
        {"\\{x}", "\\{x}|"},
        // A bar inside a string constant stays escaped in the coded form.
        {"{\"a|b\"}", "{_a\\|b_}|"},
        // Without a closing brace the expression runs to the end.
        {"{x", "{e#}|"},
        // After an expression the previous character is cleared.
        {"{x}|", "{e#}\\||"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EncodeParameter(c.text, main.get(), true), c.encoded) << c.text;
    EXPECT_TRUE(studio.messages.shown.empty());
}

TEST_F(RecordEncodingTest, AnEmbeddedExpressionThatDoesNotConvertIsLeftOut)
{
    EXPECT_EQ(EncodeParameter("a{x || y}b", main.get(), true), "ab|");
    EXPECT_EQ(EncodeParameter("[{nosuch}]", main.get(), false), "[]~");
    EXPECT_EQ(studio.messages.texts(), (std::vector<std::string>{"Syntax error.", "Syntax error."}));
}

}  // namespace
}  // namespace tesk

namespace tesk {
namespace {

// A parameter ending with a backslash gets a second one, so that its terminator
// is read as one; every other text keeps its bytes.
TEST_F(RecordEncodingTest, ATrailingBackslashIsDoubledBeforeTheTerminator)
{
    EXPECT_EQ(EncodeParameter("C:\\dir\\", main.get(), true), "C:\\dir\\\\|");
    EXPECT_EQ(EncodeParameter("C:\\dir\\", main.get(), false), "C:\\dir\\\\~");
    EXPECT_EQ(EncodeParameter("a\\\\", main.get(), true), "a\\\\\\|");
    EXPECT_EQ(EncodeParameter("C:\\dir\\x", main.get(), true), "C:\\dir\\x|");
    EXPECT_EQ(EncodeParameter("x\\|y", main.get(), true), "x\\|y|");
    EXPECT_EQ(EncodeParameter("\\", main.get(), false), "\\\\~");
}

// Coded expressions keep braces (they stand only in string constants there) and
// escape separators like every parameter.
TEST_F(RecordEncodingTest, CodedExpressionsKeepTheirBraces)
{
    std::string coded;
    ASSERT_TRUE(main->engine().Convert("x = \"{a b}\"", coded));
    EXPECT_EQ(EncodeCodedExpression(coded, main.get(), false), "e#%_{a b}_~");
    EXPECT_EQ(EncodeCodedExpression("_a|b_$e#", main.get(), true), "_a\\|b_$e#|");
    EXPECT_EQ(EncodeCodedExpression("x", nullptr, true), "");
}

}  // namespace
}  // namespace tesk

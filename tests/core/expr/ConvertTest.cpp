#include "tests/core/expr/ExpressionFixture.h"

#include "studio/core/expr/ExpressionTexts.h"

namespace tesk::test {
namespace {

using ConvertTest = ExpressionFixture;

struct Conversion {
    const char* source;
    const char* coded;
};

TEST_F(ConvertTest, CodesExpressions)
{
    const Conversion cases[] = {
        {"x = 1 && y != 2", "e#%_1_#e$&_2_"},
        {"Left(\"Hello There\", 5)", "T2_Hello There_d_5_3"},
        // Every operator, in the order of its code.
        {"1&&2||3=4!=5<6>7<=8>=9+1-2*3/4%5^6", "_1_#_2_$_3_%_4_&_5_'_6_(_7_)_8_*_9_+_1_,_2_-_3_._4_/_5_1_6_"},
        {"!x", "0e#"},
        {"-(x)", ",2e#3"},
        {"x == y", "e#%%e$"},
        {"!= <= >= < >", "&)*'("},
        {"abs", "<"},
        {"rnd() + Len(\"\")", "=23+W2__3"},
        {"Token(\"a b\", \" \", 1)", "S2_a b_d_ _d_1_3"},
        {"Date(1) Minute() Second()", "J2_1_3P23Q23"},
        // Variables: table letter and slot + 35; names ignore case.
        {"timer mouseButton PI", "g#g(gK"},
        {"TIMER Pi X", "g#gKe#"},
        // Numbers as typed, integer or float.
        {"1.5e3 007 .5", "_1.5e3__007__.5_"},
        // A backslash before a double quote is a double quote, written as two
        // apostrophes; other backslashes are copied.
        {"\"say \\\"hi\\\"\"", "_say ''hi''_"},
        {"\"a\\b\"", "_a\\b_"},
        // An underscore in a string constant is copied as it is.
        {"\"a_b\"", "_a_b_"},
        // White space of every kind is skipped between elements.
        {" \t1\t+\n\r\v\f2 ", "_1_+_2_"},
        {"", ""},
        {"   ", ""},
    };
    for (const Conversion& c : cases) {
        std::string coded = "stale";
        EXPECT_TRUE(engine.Convert(c.source, coded)) << c.source;
        EXPECT_EQ(coded, c.coded) << c.source;
    }
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_FALSE(engine.HasError());
}

struct Refusal {
    const char* source;
    const char* message;
};

TEST_F(ConvertTest, RefusesWithOneMessageAndNoCodedText)
{
    const Refusal cases[] = {
        {"x & y", exprtext::SyntaxError},
        {"x | y", exprtext::SyntaxError},
        {"x &", exprtext::SyntaxError},
        {"unknown + 1", exprtext::SyntaxError},
        {"ABS(1)", exprtext::SyntaxError},     // function names keep their case
        {"1e-5", exprtext::SyntaxError},       // "-" ends the word "1e"
        {"x\"y\"", exprtext::SyntaxError},     // a quote does not end a word
        {"0x10", exprtext::SyntaxError},       // numbers are decimal only
        {"inf", exprtext::SyntaxError},
        {"NaN", exprtext::SyntaxError},
        {"\"open", exprtext::MissingQuote},
        {"\"escaped end\\\"", exprtext::MissingQuote},
    };
    for (const Refusal& c : cases) {
        messages.shown.clear();
        std::string coded = "stale";
        EXPECT_FALSE(engine.Convert(c.source, coded)) << c.source;
        EXPECT_EQ(coded, "") << c.source;
        EXPECT_EQ(messages.texts(), std::vector<std::string>{c.message}) << c.source;
        EXPECT_TRUE(engine.HasError());
    }
}

TEST_F(ConvertTest, FindsVariablesAddedLater)
{
    std::string coded;
    EXPECT_FALSE(engine.Convert("total", coded));
    ASSERT_NE(engine.AddVariable("total", "", ExpressionEngine::UserTable, VariableSlot::User, -1, "5"), nullptr);
    EXPECT_EQ(converted("total"), "e%");  // slot 2
    engine.RemoveVariable("total");
    EXPECT_FALSE(engine.Convert("total", coded));
}

TEST_F(ConvertTest, WordsThatAreNoDecimalNumberCanNameVariables)
{
    ASSERT_NE(engine.AddVariable("inf", "", ExpressionEngine::UserTable, VariableSlot::User, -1, "1"), nullptr);
    ASSERT_NE(engine.AddVariable("nan", "", ExpressionEngine::UserTable, VariableSlot::User, -1, "2"), nullptr);
    EXPECT_EQ(converted("inf + NAN"), "e%+e&");  // slots 2 and 3
}

TEST_F(ConvertTest, VariableInTableOneUsesLetterF)
{
    ASSERT_NE(engine.AddVariable("z", "", 1, VariableSlot::User, 87, "1"), nullptr);
    EXPECT_EQ(converted("z"), "fz");  // 87 + 35 = 'z'
}

TEST_F(ConvertTest, SourceEndsAtNul)
{
    EXPECT_EQ(converted(std::string("1+2\0+garbage", 12)), "_1_+_2_");
}

}  // namespace
}  // namespace tesk::test

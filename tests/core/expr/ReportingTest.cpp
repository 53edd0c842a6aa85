/*
 * Checks how the engine reports errors through the fixture's recorded message port. Only the first
 * error of each Convert, Evaluate or Check call is shown, with an Ok button, and ErrorFlag keeps
 * its code until the next call or ClearErrorFlag. Also checks the fixed error texts and
 * ExpandEmbedded, which replaces each braced expression in a text by its value.
 */
#include "tests/core/expr/ExpressionFixture.h"

#include "studio/core/expr/ExpressionTexts.h"

namespace tesk::test {
namespace {

using ReportingTest = ExpressionFixture;

TEST_F(ReportingTest, OnlyTheFirstErrorOfACallIsShown)
{
    std::string value;
    // Three faults in one input: subtracting 1 from a string comes first, so only IllegalType is
    // shown and flagged; the bare abs and the unclosed Left add no message.
    EXPECT_FALSE(engine.Evaluate("(\"ab\" - 1) + abs + Left(1 2", true, value));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, exprtext::IllegalType);
    EXPECT_EQ(messages.shown[0].buttons, MessagePort::Buttons::Ok);
    EXPECT_EQ(engine.ErrorFlag(), ExpressionEngine::IllegalType);
}

TEST_F(ReportingTest, TheFlagStaysUntilTheNextCall)
{
    std::string coded;
    EXPECT_FALSE(engine.Convert("x &", coded));
    EXPECT_EQ(engine.ErrorFlag(), ExpressionEngine::Syntax);
    // Reading the flag twice leaves it as it was; only a new call resets it.
    EXPECT_EQ(engine.ErrorFlag(), ExpressionEngine::Syntax);

    EXPECT_TRUE(engine.Convert("x", coded));
    EXPECT_EQ(engine.ErrorFlag(), ExpressionEngine::NoError);

    EXPECT_FALSE(engine.Check("(1"));
    EXPECT_EQ(engine.ErrorFlag(), ExpressionEngine::RightBracket);
    engine.ClearErrorFlag();
    EXPECT_FALSE(engine.HasError());

    // Each call shows its own first error.
    EXPECT_FALSE(engine.Check("(1"));
    // Three messages in all: one from the failed Convert, then one from each Check; the successful
    // Convert adds none.
    EXPECT_EQ(messages.texts(), (std::vector<std::string>{exprtext::SyntaxError, exprtext::RightBracketExpected,
                                                          exprtext::RightBracketExpected}));
}

TEST_F(ReportingTest, AConversionErrorInsideEvaluateIsShownOnce)
{
    // The unclosed string is reported once, with MissingQuote, and no second error follows for the
    // same input.
    EXPECT_FALSE(engine.Check("\"open"));
    EXPECT_EQ(messages.texts(), std::vector<std::string>{exprtext::MissingQuote});
    EXPECT_EQ(engine.ErrorFlag(), ExpressionEngine::MissingQuote);
}

TEST_F(ReportingTest, WorksWithoutAMessagePort)
{
    engine.SetMessagePort(nullptr);
    EXPECT_FALSE(engine.Check("+"));
    EXPECT_EQ(engine.ErrorFlag(), ExpressionEngine::Syntax);
    EXPECT_TRUE(engine.Check("1 + 1"));
    // Without a port the flag still works, and nothing reaches the recorder given at construction.
    EXPECT_TRUE(messages.shown.empty());
}

TEST(ExpressionErrorTextTest, CodesHaveTheirTexts)
{
    EXPECT_STREQ(ExpressionEngine::ErrorText(1), "Syntax error.");
    EXPECT_STREQ(ExpressionEngine::ErrorText(2), "Missing \" in string constant.");
    EXPECT_STREQ(ExpressionEngine::ErrorText(3), "");
    EXPECT_STREQ(ExpressionEngine::ErrorText(4), "Left bracket '(' expected.");
    EXPECT_STREQ(ExpressionEngine::ErrorText(5), "Right bracket ')' expected.");
    EXPECT_STREQ(ExpressionEngine::ErrorText(6), "Comma ',' expected.");
    EXPECT_STREQ(ExpressionEngine::ErrorText(7), "Illegal type.");
    EXPECT_STREQ(exprtext::VariableNotCreated, "The variable could not be created.  Invalid variable name.");
    EXPECT_STREQ(exprtext::VariableAlreadyDefined, "The variable name has already been defined.");
    EXPECT_STREQ(exprtext::VariableNameInvalid, "The variable name is invalid.");
}

using EmbeddedTextTest = ExpressionFixture;

TEST_F(EmbeddedTextTest, ExpandsExpressionsInBraces)
{
    engine.SetVariableValue(0, "5", ExpressionEngine::UserTable);
    struct Expansion {
        const char* text;
        const char* expanded;
    };
    // A backslash before a brace makes the brace literal and any other backslash is kept. Inside a
    // quoted string an escaped brace does not close the expression, and an unclosed brace takes
    // the rest of the text. For example {x * 2}{Len("abc")} gives 10 and then 3, so 103.
    const Expansion cases[] = {
        {"no braces \\ at all", "no braces \\ at all"},
        {"x is {x}.", "x is 5."},
        {"{x * 2}{Len(\"abc\")}", "103"},
        {"\\{x\\} is {x}", "{x} is 5"},
        {"a\\b {x}", "a\\b 5"},
        {"{\"a\\}b\"}", "a}b"},
        {"open {x + 1", "open 6"},
        {"{}", ""},
    };
    for (const Expansion& c : cases)
        EXPECT_EQ(engine.ExpandEmbedded(c.text), c.expanded) << c.text;
}

TEST_F(EmbeddedTextTest, AFailingExpressionLeavesNothing)
{
    // Each failing expression becomes nothing and shows its own syntax error, while the later {2}
    // still expands.
    EXPECT_EQ(engine.ExpandEmbedded("[{x +}] [{1 &}] [{2}]"), "[] [] [2]");
    EXPECT_EQ(messages.texts(), (std::vector<std::string>{exprtext::SyntaxError, exprtext::SyntaxError}));
}

}  // namespace
}  // namespace tesk::test

/*
 * Stress tests for the expression engine. Random bytes and random runs of language pieces must
 * convert and evaluate with results that agree with HasError. Deep nesting must fail with a single
 * syntax error, and long flat chains and huge floats must still give exact answers. Seeds are
 * fixed, so any failing input can be reproduced.
 */
#include "studio/core/expr/ExpressionEngine.h"
#include "studio/core/expr/ExpressionTexts.h"
#include "tests/support/ScriptedMessagePort.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace tesk::test {
namespace {

std::string repeated(const std::string& part, int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += part;
    return text;
}

// Every call ends, answers consistently and shows at most one message.
void expectWellBehaved(ExpressionEngine& engine, ScriptedMessagePort& messages, const std::string& input)
{
    // Preset so that a failed Convert is seen to empty the output.
    std::string coded = "stale";
    const bool converted = engine.Convert(input, coded);
    ASSERT_EQ(converted, !engine.HasError());
    if (!converted) {
        ASSERT_TRUE(coded.empty());
    }

    std::string value;
    bool evaluated = engine.Evaluate(input, true, value);
    ASSERT_EQ(evaluated, !engine.HasError());
    // The same text is also evaluated as if it were already coded, so arbitrary bytes reach the
    // coded-form reader too.
    evaluated = engine.Evaluate(input, false, value);
    ASSERT_EQ(evaluated, !engine.HasError());
    if (converted) {
        evaluated = engine.Evaluate(coded, false, value);
        ASSERT_EQ(evaluated, !engine.HasError());
    }
    // The four calls above may each show at most one message.
    ASSERT_LE(messages.shown.size(), 4u);
    messages.shown.clear();
}

class RobustnessTest : public ::testing::Test {
protected:
    RobustnessTest() : engine(&messages)
    {
        engine.AddSystemVariables();
        engine.AddVariable("x", "", ExpressionEngine::UserTable, VariableSlot::User, -1, "7");
        engine.AddVariable("s", "", ExpressionEngine::UserTable, VariableSlot::User, -1, "text");
    }

    ScriptedMessagePort messages;
    ExpressionEngine engine;
};

TEST_F(RobustnessTest, RandomBytesNeverCrash)
{
    // A fixed seed gives the same 10000 inputs on every run.
    std::mt19937 random(20261212);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> length(0, 96);
    for (int i = 0; i < 10000; ++i) {
        std::string input(static_cast<std::size_t>(length(random)), '\0');
        for (char& c : input)
            c = static_cast<char>(byte(random));
        expectWellBehaved(engine, messages, input);
    }
}

TEST_F(RobustnessTest, RandomTokensNeverCrash)
{
    // Pieces of the language, so that inputs get past the first character.
    const std::string pieces[] = {
        "(", ")", ",", "+", "-", "*", "/", "%", "^", "!", "=", "!=", "<", ">", "<=", ">=", "&&", "||",
        "&", "|", "1", "0", "2147483647", "-2147483648", "1.5", "1e308", "\"\"", "\"a\"", "\"_\"",
        "\"\\\"\"", "\"", "x", "s", "PI", "timer", "abs", "rnd", "ceil", "Date", "Minute", "Char", "Token",
        "Left", "Right", "Mid", "Len", "_", "''", "\\", " ", "e", "g", "#", "d", "2", "3",
    };
    std::mt19937 random(5);
    std::uniform_int_distribution<std::size_t> pick(0, std::size(pieces) - 1);
    std::uniform_int_distribution<int> length(0, 40);
    for (int i = 0; i < 10000; ++i) {
        std::string input;
        for (int n = length(random); n > 0; --n)
            input += pieces[pick(random)];
        expectWellBehaved(engine, messages, input);
    }
}

TEST_F(RobustnessTest, NestingIsBounded)
{
    const int allowed = ExpressionEngine::MaxNesting - 1;  // the whole expression is one level
    std::string value;
    EXPECT_TRUE(engine.Evaluate(repeated("(", allowed) + "1" + repeated(")", allowed), true, value));
    EXPECT_EQ(value, "1");
    EXPECT_TRUE(engine.Evaluate(repeated("abs(", allowed) + "-1" + repeated(")", allowed), true, value));
    EXPECT_EQ(value, "1");

    // Each input goes past the limit, by one level or by far, and must stop with one syntax error
    // rather than a bracket error or a crash.
    const std::string deep[] = {
        repeated("(", allowed + 1) + "1" + repeated(")", allowed + 1),
        repeated("(", 100000),
        repeated("-(", 100000),
        repeated("!(", 100000),
        repeated("abs(", 100000),
        repeated("Left(1,", 100000),
        repeated("2^(", 100000),
    };
    for (const std::string& input : deep) {
        messages.shown.clear();
        EXPECT_FALSE(engine.Check(input)) << input.substr(0, 20);
        EXPECT_EQ(messages.texts(), std::vector<std::string>{exprtext::SyntaxError}) << input.substr(0, 20);
    }
}

TEST_F(RobustnessTest, LongFlatExpressionsEvaluate)
{
    // Left-associative chains loop instead of recursing.
    std::string value;
    // 0 plus 100000 ones gives "100000"; below, 10000 copies of "ab" give 20000 characters.
    EXPECT_TRUE(engine.Evaluate("0" + repeated(" + 1", 100000), true, value));
    EXPECT_EQ(value, "100000");
    EXPECT_TRUE(engine.Evaluate("\"\"" + repeated(" + \"ab\"", 10000), true, value));
    EXPECT_EQ(value.size(), 20000u);
    // Evaluated left to right, (2 ^ 1) ^ 1 and so on stays 2.
    EXPECT_TRUE(engine.Evaluate("2" + repeated(" ^ 1", 10000), true, value));
    EXPECT_EQ(value, "2");
}

TEST_F(RobustnessTest, HugeFloatsFormatInFull)
{
    std::string value;
    // A result past the double range prints as inf.
    EXPECT_TRUE(engine.Evaluate("1e308 * 10", true, value));
    EXPECT_EQ(value, "inf");
    EXPECT_TRUE(engine.Evaluate("1e308 + 0", true, value));
    // 1e308 prints all 309 integer digits plus a point and six decimals, 316 characters in all;
    // the negative case adds its sign.
    EXPECT_EQ(value.size(), 309u + 7u);
    EXPECT_TRUE(engine.Evaluate("-1e308 - 0", true, value));
    EXPECT_EQ(value.size(), 310u + 7u);
}

}  // namespace
}  // namespace tesk::test

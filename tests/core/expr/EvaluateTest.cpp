/*
 * Checks ExpressionEngine::Evaluate on source text and on already coded text. Each check looks at
 * the value, the returned result, the messages shown through the fixture's scripted message port,
 * and HasError. Most tests pass a table of cases to expectEvaluations, which clears the shown
 * messages before each case. The cases cover arithmetic with 32-bit integers, floats and texts,
 * comparisons, type and syntax errors, variables, functions, random numbers, time formats and
 * coded input.
 */
#include "tests/core/expr/ExpressionFixture.h"

#include "studio/core/expr/ExpressionTexts.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace tesk::test {
namespace {

using EvaluateTest = ExpressionFixture;

// The value is checked even when evaluation fails, since a failing evaluation can still leave a
// partial result.
struct Evaluation {
    const char* source;
    const char* value;
    const char* message;  // null when the evaluation succeeds
};

// Seeds the value with "stale" so a call that leaves it untouched fails the comparison. The second
// argument true gives source text to be converted first. Success requires no message; failure
// requires exactly one, with the expected text; HasError must match the result either way.
void expectEvaluations(ExpressionEngine& engine, ScriptedMessagePort& messages,
                       const std::vector<Evaluation>& cases)
{
    for (const Evaluation& c : cases) {
        messages.shown.clear();
        std::string value = "stale";
        const bool ok = engine.Evaluate(c.source, true, value);
        EXPECT_EQ(value, c.value) << c.source;
        if (c.message == nullptr) {
            EXPECT_TRUE(ok) << c.source;
            // The streamed text is only evaluated when the expectation fails, so front() is read
            // only when a message was shown.
            EXPECT_TRUE(messages.shown.empty()) << c.source << ": " << messages.shown.front().text;
        } else {
            EXPECT_FALSE(ok) << c.source;
            EXPECT_EQ(messages.texts(), std::vector<std::string>{c.message}) << c.source;
        }
        EXPECT_EQ(engine.HasError(), !ok) << c.source;
    }
}

TEST_F(EvaluateTest, Arithmetic)
{
    // Integer results print without decimals and float results with six, as in 7 / 2 giving 3 but
    // 7.0 / 2 giving 3.500000. Power is left-associative: 2 ^ 3 ^ 2 is 8 ^ 2 = 64, not 2 ^ 9 =
    // 512.
    expectEvaluations(engine, messages, {
        {"7 / 2", "3", nullptr},
        {"-7 / 2", "-3", nullptr},          // truncates toward zero
        {"-7 % 2", "-1", nullptr},
        {"7.0 / 2", "3.500000", nullptr},
        {"2 ^ 10", "1024", nullptr},
        {"-2 ^ 2", "-4", nullptr},          // unary minus takes the power as operand
        {"2 ^ 3 ^ 2", "64", nullptr},       // left-associative
        {"2.0 ^ 0.5", "1.414214", nullptr},
        {"2 ^ (0 - 1)", "0", nullptr},     // 0.5 truncated
        {"1 + 2 * 3", "7", nullptr},
        {"(1 + 2) * 3", "9", nullptr},
        {"10 - 2 - 3", "5", nullptr},
        {"-5", "-5", nullptr},
        {"3-5", "-2", nullptr},
        {"1.5 + 1", "2.500000", nullptr},
        {"-1.5", "-1.500000", nullptr},
        {"1 / 3.0", "0.333333", nullptr},
        {"007 + 1", "8", nullptr},
        {"1e3 + 0", "1000.000000", nullptr},
        {"\"12\" + 1", "13", nullptr},      // a constant whose text is an integer
        {"\"ab\" + 1", "ab1", nullptr},
        {"\"ab\" + \"cd\" + 3", "abcd3", nullptr},
        {"\"\" + 5", "5", nullptr},         // the empty text is the integer 0
        // Numbers are decimal: other forms that a C library may read are texts.
        {"\"0x10\" + 1", "0x101", nullptr},
        {"\"nan\" + 1", "nan1", nullptr},
        {"\"-inf\" + 1", "-inf1", nullptr},
        {"\" .5\" + 1", "1.500000", nullptr},
        {"sqrt(\"0x10\") + sqrt(\"infinity\")", "0.000000", nullptr},
    });
}

TEST_F(EvaluateTest, IntegersAre32BitAndNeverTrap)
{
    // Integer arithmetic wraps in 32 bits: 65536 * 65536 is 2^32 and wraps to 0, and -2147483648 /
    // -1 stays -2147483648. Division or remainder by zero gives 0 with no message.
    expectEvaluations(engine, messages, {
        {"2147483647 + 1", "-2147483648", nullptr},
        {"-2147483647 - 2", "2147483647", nullptr},
        {"65536 * 65536", "0", nullptr},
        {"(-2147483647 - 1) / -1", "-2147483648", nullptr},
        {"(-2147483647 - 1) % -1", "0", nullptr},
        {"-(-2147483647 - 1)", "-2147483648", nullptr},
        {"abs(-2147483647 - 1)", "-2147483648", nullptr},
        {"7 / 0", "0", nullptr},
        {"7 % 0", "0", nullptr},
        {"10 / x", "0", nullptr},           // x still holds 0
        // Texts beyond the 32-bit range read as the nearest limit.
        {"99999999999 + 0", "2147483647", nullptr},
        {"\"-99999999999\" + 0", "-2147483648", nullptr},
    });
    // Check accepts a variable divisor even though it holds 0 here.
    EXPECT_TRUE(engine.Check("10 / x"));
    EXPECT_TRUE(engine.Check("10 % x"));
}

TEST_F(EvaluateTest, ComparisonsAndLogic)
{
    // Comparisons give 1 or 0 and chain left to right: 3 > 2 > 1 is (3 > 2) > 1, which is 1 > 1,
    // so 0. Texts compare by byte, so "B" (66) sorts before "a" (97).
    expectEvaluations(engine, messages, {
        {"1 < 2 < 3", "1", nullptr},        // (1 < 2) < 3
        {"3 > 2 > 1", "0", nullptr},
        {"1 = 1 && 2 != 3", "1", nullptr},
        {"0 || 0", "0", nullptr},
        {"5 && 7", "1", nullptr},
        {"1 <= 1", "1", nullptr},
        {"2 >= 3", "0", nullptr},
        {"1 = 1.0", "1", nullptr},
        {"1.5 < 2", "1", nullptr},
        {"\"b\" > \"a\"", "1", nullptr},
        {"\"B\" < \"a\"", "1", nullptr},    // byte order, with case
        {"\"abc\" = \"abc\"", "1", nullptr},
        {"\"abc\" != \"abd\"", "1", nullptr},
        {"!0", "1", nullptr},
        {"!5", "0", nullptr},
        {"!(1 = 2)", "1", nullptr},
        {"1 + 1 = 2", "1", nullptr},        // + binds tighter than =
        {"1 = 1 + 1", "0", nullptr},
    });
}

TEST_F(EvaluateTest, TypeErrors)
{
    // A float cannot take %, &&, || or !, and a text cannot take -, *, &&, ^, unary operators or
    // abs. Each such case gives the empty text and one IllegalType message.
    expectEvaluations(engine, messages, {
        {"\"ab\" - 1", "", exprtext::IllegalType},
        {"\"ab\" * 2", "", exprtext::IllegalType},
        {"\"ab\" && 1", "", exprtext::IllegalType},
        {"\"ab\" ^ 2", "", exprtext::IllegalType},
        {"1.5 % 2", "", exprtext::IllegalType},
        {"1.5 && 1", "", exprtext::IllegalType},
        {"1.5 || 0", "", exprtext::IllegalType},
        {"!1.5", "", exprtext::IllegalType},
        {"-\"a\"", "", exprtext::IllegalType},
        {"!\"a\"", "", exprtext::IllegalType},
        {"abs(\"a\")", "", exprtext::IllegalType},
        // A failing part becomes the empty text; the rest is still computed.
        {"\"ab\" - 1 + 5", "5", exprtext::IllegalType},
    });
}

TEST_F(EvaluateTest, SyntaxErrors)
{
    // a and b exist so that "a == b" fails only on its syntax. The value column shows what was
    // computed before the error, as in "1 + 2)" giving 3.
    ASSERT_NE(engine.AddVariable("a", "", 0, VariableSlot::User, -1, "1"), nullptr);
    ASSERT_NE(engine.AddVariable("b", "", 0, VariableSlot::User, -1, "1"), nullptr);
    expectEvaluations(engine, messages, {
        {"a == b", "0", exprtext::SyntaxError},
        {"+5", "5", exprtext::SyntaxError},  // no unary plus
        {"- -5", "-5", exprtext::SyntaxError}, // one unary operator at most
        {"1 2", "1", exprtext::SyntaxError},
        {"\"a_b\"", "a", exprtext::SyntaxError},
        {"", "", exprtext::SyntaxError},
        {"()", "", exprtext::SyntaxError},
        {"1 +", "1", exprtext::SyntaxError},
        {"(1 + 2", "", exprtext::RightBracketExpected},
        {"1 + 2)", "3", exprtext::SyntaxError},
        {"abs", "", exprtext::LeftBracketExpected},
        {"abs 1", "", exprtext::LeftBracketExpected},
        {"rnd(1)", "", exprtext::RightBracketExpected},
        {"Minute(1)", "", exprtext::RightBracketExpected},
        {"abs(1, 2)", "", exprtext::RightBracketExpected},
        {"Left(\"abc\" 2)", "", exprtext::CommaExpected},
        {"Mid(\"abc\", 1)", "", exprtext::CommaExpected},
        {"ABS(1)", "", exprtext::SyntaxError},
    });
    // Check refuses the empty text just as Evaluate does.
    EXPECT_FALSE(engine.Check(""));
}

TEST_F(EvaluateTest, Variables)
{
    // The cases below show that slots 0 and 1 of the user table are read as x and y, and slot 0 of
    // the system table as TIMER.
    engine.SetVariableValue(0, "41", ExpressionEngine::UserTable);
    engine.SetVariableValue(1, "hello", ExpressionEngine::UserTable);
    engine.SetVariableValue(0, 3, ExpressionEngine::SystemTable);
    expectEvaluations(engine, messages, {
        {"x + 1", "42", nullptr},
        {"y + \" world\"", "hello world", nullptr},
        {"Len(y)", "5", nullptr},
        {"TIMER * 2", "6", nullptr},        // names ignore case
        {"PI", "3.141593", nullptr},
        {"PI * 2", "6.283186", nullptr},
    });
}

TEST_F(EvaluateTest, Functions)
{
    // Left and Right clamp their count to the text's length. Mid counts from 0 and clamps a
    // negative start, so Mid("Hello", -2, 2) is "He". Token counts from 0, skips empty tokens,
    // treats each character of its second argument as a delimiter, and returns the whole text for
    // an empty delimiter set. Char keeps the low 8 bits, so 65 + 256 = 321 gives 65, "A".
    expectEvaluations(engine, messages, {
        {"Left(\"Hello There\", 5)", "Hello", nullptr},
        {"Left(\"Hello\", 99)", "Hello", nullptr},
        {"Left(\"Hello\", -1)", "", nullptr},
        {"Right(\"Hello\", 3)", "llo", nullptr},
        {"Right(\"Hello\", 99)", "Hello", nullptr},
        {"Right(\"Hello\", -1)", "", nullptr},
        {"Mid(\"Hello\", 1, 3)", "ell", nullptr},
        {"Mid(\"Hello\", -2, 2)", "He", nullptr},
        {"Mid(\"Hello\", 3, 10)", "lo", nullptr},
        {"Mid(\"Hello\", 1, -4)", "", nullptr},
        {"Mid(\"Hello\", 9, 1)", "", nullptr},
        {"Len(\"\")", "0", nullptr},
        {"Len(\"four\")", "4", nullptr},
        {"Len(12345)", "5", nullptr},
        {"Token(\"a,,b\", \",\", 1)", "b", nullptr},
        {"Token(\"  one two  \", \" \", 0)", "one", nullptr},
        {"Token(\"a;b,c\", \",;\", 2)", "c", nullptr},
        {"Token(\"a,b\", \",\", 2)", "", nullptr},
        {"Token(\"a,b\", \",\", -1)", "", nullptr},
        {"Token(\"a,b\", \"\", 0)", "a,b", nullptr},
        {"Char(65)", "A", nullptr},
        {"Char(65 + 256)", "A", nullptr},   // low 8 bits
        {"Char(0)", "", nullptr},
        {"abs(-3)", "3", nullptr},
        {"abs(3)", "3", nullptr},
        {"abs(-2.5)", "2.500000", nullptr},
        {"ceil(2.1)", "3.000000", nullptr},
        {"floor(-1.5)", "-2.000000", nullptr},
        {"sqrt(16)", "4.000000", nullptr},
        {"log(1)", "0.000000", nullptr},
        {"sin(0) + cos(0)", "1.000000", nullptr},
        {"tan(0)", "0.000000", nullptr},
        {"acos(1)", "0.000000", nullptr},
        {"asin(1) * 2", "3.141592", nullptr}, // 1.570796 * 2
        {"atan(1) * 4", "3.141592", nullptr},
        {"sqrt(\"text\")", "0.000000", nullptr}, // a string reads as 0.0
        {"Left(Right(\"abcdef\", 4), 2)", "cd", nullptr},
        {"Len(\"a\" + \"b\") * 10", "20", nullptr},
    });
}

TEST_F(EvaluateTest, RandomNumbersLieBetweenZeroAndOne)
{
    bool sawAboveHalf = false;
    // Two thousand draws must all lie in 0..1, and at least one above 0.5 shows the draws are not
    // all in the lower half.
    for (int i = 0; i < 2000; ++i) {
        std::string value;
        ASSERT_TRUE(engine.Evaluate("rnd()", true, value));
        const double number = std::strtod(value.c_str(), nullptr);
        ASSERT_GE(number, 0.0) << value;
        ASSERT_LE(number, 1.0) << value;
        sawAboveHalf = sawAboveHalf || number > 0.5;
    }
    EXPECT_TRUE(sawAboveHalf);
}

TEST_F(EvaluateTest, TimeFunctionsFollowTheirFormats)
{
    struct Format {
        const char* source;
        const char* pattern;
    };
    // Only formats are checked, since the values follow the clock. Argument 1 selects the short
    // numeric forms, while 0 or no argument selects names, four-digit years and a 24-hour clock.
    // Seconds may reach 60.
    const Format formats[] = {
        {"Date(1)", "^[0-9]{2}/[0-9]{2}/[0-9]{2}$"},
        {"Date(0)", "^[A-Z][a-z]+day, [A-Z][a-z]+ [1-9][0-9]?, [0-9]{4}$"},
        {"Date()", "^[A-Z][a-z]+day, [A-Z][a-z]+ [1-9][0-9]?, [0-9]{4}$"},
        {"Day(1)", "^[0-3][0-9]$"},
        {"Day()", "^[A-Z][a-z]+day$"},
        {"Month(1)", "^[01][0-9]$"},
        {"Month(\"x\")", "^[A-Z][a-z]+$"},
        {"Year(1)", "^[0-9]{2}$"},
        {"Year(0)", "^[0-9]{4}$"},
        {"Time(1)", "^[01][0-9]:[0-5][0-9]:[0-6][0-9] (AM|PM)$"},
        {"Time(0)", "^[0-2][0-9]:[0-5][0-9]:[0-6][0-9]$"},
        {"Hour(1)", "^(0[1-9]|1[0-2])$"},
        {"Hour()", "^[0-2][0-9]$"},
        {"Minute()", "^[0-5][0-9]$"},
        {"Second()", "^[0-6][0-9]$"},
    };
    for (const Format& format : formats) {
        std::string value;
        EXPECT_TRUE(engine.Evaluate(format.source, true, value)) << format.source;
        EXPECT_THAT(value, ::testing::MatchesRegex(format.pattern)) << format.source;
    }
}

TEST_F(EvaluateTest, CodedTextIsReadAsItIs)
{
    struct Coded {
        const char* coded;
        const char* value;
        bool ok;
    };
    // Evaluate with false reads text that is already coded and skips conversion. A failing case
    // can still leave text, as "_open" leaves "open".
    const Coded cases[] = {
        {"_1_+_2_", "3", true},
        {"T2_Hello There_d_5_3", "Hello", true},
        {"_''q''_", "\"q\"", true},          // two apostrophes are one double quote
        {"_a\\_b_", "a\\_b", true},           // "\_" does not end a constant
        {"g#", "0", true},
        {"e!", "", false},                    // index character out of range
        {"e", "", false},                     // no index character
        {"_open", "open", false},             // unterminated constant
        {">", "", false},                     // unassigned function codes
        {"I", "", false},
        {"2_1_", "", false},
    };
    for (const Coded& c : cases) {
        std::string value;
        EXPECT_EQ(engine.Evaluate(c.coded, false, value), c.ok) << c.coded;
        EXPECT_EQ(value, c.value) << c.coded;
    }
}

TEST_F(EvaluateTest, AFailedConversionGivesNoValue)
{
    std::string value = "stale";
    // A source that fails conversion is not evaluated; the value is emptied and only the
    // conversion's SyntaxError is shown.
    EXPECT_FALSE(engine.Evaluate("unknown + 1", true, value));
    EXPECT_EQ(value, "");
    EXPECT_EQ(messages.texts(), std::vector<std::string>{exprtext::SyntaxError});
}

}  // namespace
}  // namespace tesk::test

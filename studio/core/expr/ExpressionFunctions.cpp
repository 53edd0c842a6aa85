/*
 * Holds the fixed table of the language's built-in functions and the computations behind them.
 * Each table row gives the name, the one-character code used in coded expressions, the category,
 * the argument shape and the help text. Callers reach a row by listing the whole table or by
 * looking up a code. The computation functions take argument value texts and return a value text.
 * They read numbers through the exprvalue conversions, so text that is not a number reads as 0,
 * and write results back as "%f" or integer text.
 */
#include "studio/core/expr/ExpressionFunctions.h"

#include "studio/core/expr/ExpressionEngine.h"
#include "studio/core/expr/ExpressionValue.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace tesk::exprfn {

namespace {

// Short aliases for the category of each table row.
constexpr std::uint8_t kMath = FunctionEntry::Math;
constexpr std::uint8_t kTime = FunctionEntry::TimeAndDate;
constexpr std::uint8_t kString = FunctionEntry::String;

// Help texts as the Functions dialog shows them: the call form, then what it does.
const Definition kDefinitions[] = {
    {"abs", '<', kMath, Arguments::One,
     "abs(number)\r\nDescription:\r\nThe absolute value of number: an integer for an integer, "
     "a float for a float."},
    {"rnd", '=', kMath, Arguments::None,
     "rnd()\r\nDescription:\r\nA random float between 0 and 1."},
    {"acos", '?', kMath, Arguments::One,
     "acos(number)\r\nDescription:\r\nThe arc cosine of number (from -1 to 1), in radians."},
    {"asin", '@', kMath, Arguments::One,
     "asin(number)\r\nDescription:\r\nThe arc sine of number (from -1 to 1), in radians."},
    {"atan", 'A', kMath, Arguments::One,
     "atan(number)\r\nDescription:\r\nThe arc tangent of number, in radians."},
    {"sin", 'B', kMath, Arguments::One,
     "sin(angle)\r\nDescription:\r\nThe sine of angle, given in radians."},
    {"ceil", 'C', kMath, Arguments::One,
     "ceil(number)\r\nDescription:\r\nThe smallest whole number not less than number, as a float."},
    {"cos", 'D', kMath, Arguments::One,
     "cos(angle)\r\nDescription:\r\nThe cosine of angle, given in radians."},
    {"sqrt", 'E', kMath, Arguments::One,
     "sqrt(number)\r\nDescription:\r\nThe square root of number, as a float."},
    {"floor", 'F', kMath, Arguments::One,
     "floor(number)\r\nDescription:\r\nThe largest whole number not greater than number, as a float."},
    {"log", 'G', kMath, Arguments::One,
     "log(number)\r\nDescription:\r\nThe natural logarithm of number."},
    {"tan", 'H', kMath, Arguments::One,
     "tan(angle)\r\nDescription:\r\nThe tangent of angle, given in radians."},
    {"Date", 'J', kTime, Arguments::Optional,
     "Date(form)\r\nDescription:\r\nThe current date. Date(1) gives the short form (01/31/99), "
     "Date(0) or Date() the long form (Sunday, January 31, 1999)."},
    {"Day", 'K', kTime, Arguments::Optional,
     "Day(form)\r\nDescription:\r\nThe current day. Day(1) gives the day of the month (01 to 31), "
     "Day(0) or Day() the name of the weekday."},
    {"Month", 'L', kTime, Arguments::Optional,
     "Month(form)\r\nDescription:\r\nThe current month. Month(1) gives its number (01 to 12), "
     "Month(0) or Month() its name."},
    {"Year", 'M', kTime, Arguments::Optional,
     "Year(form)\r\nDescription:\r\nThe current year. Year(1) gives two digits (99), "
     "Year(0) or Year() four digits (1999)."},
    {"Time", 'N', kTime, Arguments::Optional,
     "Time(form)\r\nDescription:\r\nThe current time. Time(1) gives the 12-hour form (02:30:00 PM), "
     "Time(0) or Time() the 24-hour form (14:30:00)."},
    {"Hour", 'O', kTime, Arguments::Optional,
     "Hour(form)\r\nDescription:\r\nThe current hour. Hour(1) gives the 12-hour clock (01 to 12), "
     "Hour(0) or Hour() the 24-hour clock (00 to 23)."},
    {"Minute", 'P', kTime, Arguments::None,
     "Minute()\r\nDescription:\r\nThe current minute (00 to 59)."},
    {"Second", 'Q', kTime, Arguments::None,
     "Second()\r\nDescription:\r\nThe current second (00 to 59)."},
    {"Char", 'R', kString, Arguments::One,
     "Char(code)\r\nDescription:\r\nThe character whose character code is code, "
     "for example Char(65) gives A."},
    {"Token", 'S', kString, Arguments::Three,
     "Token(text, delimiters, number)\r\nDescription:\r\nSplits text at the characters of "
     "delimiters and gives the part with that number, counting from 0; empty when there are "
     "fewer parts. Token(\"a,b,c\", \",\", 1) gives b."},
    {"Left", 'T', kString, Arguments::Two,
     "Left(text, count)\r\nDescription:\r\nThe first count characters of text."},
    {"Right", 'U', kString, Arguments::Two,
     "Right(text, count)\r\nDescription:\r\nThe last count characters of text."},
    {"Mid", 'V', kString, Arguments::Three,
     "Mid(text, first, count)\r\nDescription:\r\nThe count characters of text that start at "
     "position first, counting from 0."},
    {"Len", 'W', kString, Arguments::One,
     "Len(text)\r\nDescription:\r\nThe number of characters in text."},
};

// Derived from the array size, so adding a row also updates what definitions() reports.
constexpr int kDefinitionCount = static_cast<int>(sizeof kDefinitions / sizeof kDefinitions[0]);

// A count or position argument, read like atoi; negative values count as 0.
std::size_t nonNegative(const std::string& number)
{
    // toInteger already clamps to the 32-bit range, so only the sign needs handling: "-3" gives 0
    // and "5x" gives 5.
    const std::int32_t value = exprvalue::toInteger(number);
    return value < 0 ? 0 : static_cast<std::size_t>(value);
}

}  // namespace

// Returns the static table itself, which lives for the whole program; count is written
// unconditionally, so the caller must pass a valid pointer.
const Definition* definitions(int* count)
{
    *count = kDefinitionCount;
    return kDefinitions;
}

// Linear scan in table order. The codes in the table are all distinct, so at most one row matches;
// unknown codes give null.
const Definition* definitionOfCode(char code)
{
    for (const Definition& definition : kDefinitions) {
        if (definition.code == code)
            return &definition;
    }
    return nullptr;
}

bool isMathFunction(char code)
{
    // Relies on character order: '?' and '@' come just before 'A' to 'H', which are exactly the
    // codes of acos through tan. abs ('<') and rnd ('=') fall below the range.
    return code >= '?' && code <= 'H';
}

std::string math(char code, const std::string& argument)
{
    // Non-numeric text reads as 0.0, so acos("abc") computes acos(0). The result is always six
    // decimals, e.g. sqrt("16") gives "4.000000" and ceil("2.1") gives "3.000000".
    const double x = exprvalue::toFloat(argument);
    double result = 0.0;
    switch (code) {
    case '?': result = std::acos(x); break;
    case '@': result = std::asin(x); break;
    case 'A': result = std::atan(x); break;
    case 'B': result = std::sin(x); break;
    case 'C': result = std::ceil(x); break;
    case 'D': result = std::cos(x); break;
    case 'E': result = std::sqrt(x); break;
    case 'F': result = std::floor(x); break;
    case 'G': result = std::log(x); break;
    case 'H': result = std::tan(x); break;
    // An unlisted code leaves result at 0.0, giving "0.000000".
    default: break;
    }
    return exprvalue::formatFloat(result);
}

std::string random()
{
    // rand() runs from 0 to RAND_MAX inclusive, so both 0 and 1 can occur.
    return exprvalue::formatFloat(static_cast<double>(std::rand()) / RAND_MAX);
}

std::string timeText(char code, bool hasArgument, const std::string& argument, const std::tm& now)
{
    // Only the exact text "1" selects the short form; "01", "1.0", "2" or no argument give the
    // long form.
    const bool shortForm = hasArgument && argument == "1";
    const char* format = "";
    switch (code) {
    // glibc has no "#" flag; this is the long date form it stands for.
    case 'J': format = shortForm ? "%x" : "%A, %B %-d, %Y"; break;
    case 'K': format = shortForm ? "%d" : "%A"; break;
    case 'L': format = shortForm ? "%m" : "%B"; break;
    case 'M': format = shortForm ? "%y" : "%Y"; break;
    case 'N': format = shortForm ? "%I:%M:%S %p" : "%H:%M:%S"; break;
    case 'O': format = shortForm ? "%I" : "%H"; break;
    // Minute and Second have one form only and ignore the argument.
    case 'P': format = "%M"; break;
    case 'Q': format = "%S"; break;
    // An unknown code gives the empty text without calling formatTime.
    default: return std::string();
    }
    return exprvalue::formatTime(format, now);
}

std::string character(const std::string& code)
{
    // Only the low 8 bits of the clamped integer count. For example, Char(321) gives 321 & 0xFF =
    // 65, "A", and Char(256) gives byte 0.
    const auto byte = static_cast<unsigned char>(static_cast<std::uint32_t>(exprvalue::toInteger(code)) & 0xFFu);
    // Character 0 ends a C text: it gives the empty text.
    if (byte == 0)
        return std::string();
    return std::string(1, static_cast<char>(byte));
}

std::string token(const std::string& text, const std::string& delimiters, const std::string& number)
{
    const std::int32_t wanted = exprvalue::toInteger(number);
    // A negative part number gives the empty text, since parts are counted from 0.
    if (wanted < 0)
        return std::string();
    // Texts end at their first NUL, as the C routines read them.
    const char* const delimiterSet = delimiters.c_str();
    // strlen stops at the first NUL, so bytes after an embedded NUL never form parts.
    const std::size_t end = std::strlen(text.c_str());
    std::size_t position = 0;
    std::int32_t index = 0;
    while (position < end) {
        // Delimiters are skipped as a run, so consecutive delimiters make no empty parts. For
        // Token(",,a,,b", ",", 1): skip 2 to reach "a" (part 0, length 1), skip 2 more to reach
        // "b" (part 1), giving "b". With empty delimiters strspn skips nothing and strcspn takes
        // the whole text as part 0.
        position += std::strspn(text.c_str() + position, delimiterSet);
        // Trailing delimiters end the scan without producing another part.
        if (position >= end)
            break;
        const std::size_t tokenLength = std::strcspn(text.c_str() + position, delimiterSet);
        if (index == wanted)
            return text.substr(position, tokenLength);
        ++index;
        position += tokenLength;
    }
    return std::string();
}

std::string left(const std::string& text, const std::string& count)
{
    // A negative count gives the empty text. Otherwise substr clamps to the text, so Left("abc",
    // "5") gives "abc".
    if (exprvalue::toInteger(count) < 0)
        return std::string();
    return text.substr(0, nonNegative(count));
}

std::string right(const std::string& text, const std::string& count)
{
    if (exprvalue::toInteger(count) < 0)
        return std::string();
    const std::size_t wanted = nonNegative(count);
    // This check keeps text.size() - wanted from wrapping below zero. Right("abc", "2") starts at
    // 3 - 2 = 1 and gives "bc".
    if (wanted >= text.size())
        return text;
    return text.substr(text.size() - wanted);
}

std::string mid(const std::string& text, const std::string& first, const std::string& count)
{
    // A negative first or count reads as 0. Mid("abcdef", "2", "3") gives "cde".
    const std::size_t start = nonNegative(first);
    // A start at or past the end gives the empty text before substr is reached, since substr would
    // throw for a start beyond the size.
    if (start >= text.size())
        return std::string();
    return text.substr(start, nonNegative(count));
}

std::string length(const std::string& text)
{
    const std::size_t size = text.size();
    const std::size_t limit = static_cast<std::size_t>(INT32_MAX);
    // The size is capped at INT32_MAX so the narrowing cast cannot change its value.
    return exprvalue::formatInteger(static_cast<std::int32_t>(size < limit ? size : limit));
}

}  // namespace tesk::exprfn

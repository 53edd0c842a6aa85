/*
 * Evaluates the coded form of an expression by recursive descent, computing each value as text
 * while it parses. run reads the first token. expression bounds the nesting and enters binary
 * level 1. Each binary level takes its operands from the next level, and level 5 gives way to
 * unary, power, bracket and primary in turn. m_token holds the current code character, which next
 * reads from m_position, and every step leaves m_token on the first token it did not consume.
 * Errors go through the engine's Report, and a failing part yields an empty text, so the rest of
 * the value is still computed.
 */
#include "studio/core/expr/ExpressionEvaluator.h"

#include "studio/core/expr/ExpressionFunctions.h"
#include "studio/core/expr/ExpressionValue.h"

#include <cmath>
#include <cstring>
#include <ctime>

namespace tesk {

namespace {

using exprvalue::Type;

// Code characters of the operators.
constexpr char kAnd = '#';
constexpr char kOr = '$';
constexpr char kEqual = '%';
constexpr char kNotEqual = '&';
constexpr char kLess = '\'';
constexpr char kGreater = '(';
constexpr char kLessEqual = ')';
constexpr char kGreaterEqual = '*';
constexpr char kPlus = '+';
constexpr char kMinus = ',';
constexpr char kTimes = '-';
constexpr char kDivide = '.';
constexpr char kRemainder = '/';
constexpr char kNot = '0';
constexpr char kPower = '1';
constexpr char kOpen = '2';
constexpr char kClose = '3';
constexpr char kComma = 'd';
// Opens and closes a constant; the characters between are its value, read by constant.
constexpr char kConstant = '_';

// The operators of the binary levels 1 to 5.
constexpr const char* kLevelOperators[] = {
    "",
    "#$",
    "%&",
    "'()*",
    "+,",
    "-./",
};
// Level 1 (and, or) binds loosest and level 5 (times, divide, remainder) tightest; binary(6) hands
// over to unary.
constexpr int kLastBinaryLevel = 5;

bool isOperatorOfLevel(char token, int level)
{
    // Token 0 marks the end of the text; strchr would match it against the terminator, so it is
    // excluded first.
    return token != 0 && std::strchr(kLevelOperators[level], token) != nullptr;
}

const char* truth(bool value)
{
    return value ? "1" : "0";
}

// order is negative, zero or positive as orderOf or strcmp gives it; an operator that is not a
// comparison yields false.
bool compare(char op, int order)
{
    switch (op) {
    case kEqual: return order == 0;
    case kNotEqual: return order != 0;
    case kLess: return order < 0;
    case kGreater: return order > 0;
    case kLessEqual: return order <= 0;
    case kGreaterEqual: return order >= 0;
    default: return false;
    }
}

template <typename T>
int orderOf(T a, T b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

bool isComparison(char op)
{
    return op == kEqual || op == kNotEqual || op == kLess || op == kGreater || op == kLessEqual
        || op == kGreaterEqual;
}

// Reads the clock at each call, so each time function sees its own reading.
std::tm localNow()
{
    const std::time_t now = std::time(nullptr);
    std::tm result{};
    localtime_r(&now, &result);
    return result;
}

}  // namespace

ExpressionEngine::Evaluator::Evaluator(ExpressionEngine& engine, std::string_view coded)
    : m_engine(engine), m_text(coded)
{
}

std::string ExpressionEngine::Evaluator::run()
{
    // Primes m_token with the first code character before any level looks at it.
    next();
    std::string value = expression();
    // A token left over after a whole expression, such as an extra close bracket, means the text
    // is not one expression.
    if (m_token != 0)
        m_engine.Report(Syntax);
    return value;
}

void ExpressionEngine::Evaluator::next()
{
    // Past the end the token becomes 0, which no level accepts as an operator, so every level
    // unwinds.
    m_token = m_position < m_text.size() ? m_text[m_position++] : 0;
}

std::string ExpressionEngine::Evaluator::expression()
{
    // Brackets and function arguments come back here: bounding this depth bounds
    // the recursion of every level.
    if (m_depth >= MaxNesting) {
        m_engine.Report(Syntax);
        return std::string();
    }
    ++m_depth;
    std::string value = binary(1);
    --m_depth;
    return value;
}

std::string ExpressionEngine::Evaluator::binary(int level)
{
    if (level > kLastBinaryLevel)
        return unary();
    std::string left = binary(level + 1);
    // The loop makes operators of one level left-associative: 5 - 3 - 1 is computed as (5 - 3) - 1
    // = 1.
    while (isOperatorOfLevel(m_token, level)) {
        const char op = m_token;
        next();
        const std::string right = binary(level + 1);
        left = applyBinary(op, std::move(left), right);
    }
    return left;
}

std::string ExpressionEngine::Evaluator::unary()
{
    // The operand comes from power, so a unary operator applies to a whole power: -2^2 gives -(4)
    // = -4.
    if (m_token != kMinus && m_token != kNot)
        return power();
    const char op = m_token;
    next();
    return applyUnary(op, power());
}

std::string ExpressionEngine::Evaluator::power()
{
    std::string base = bracket();
    // Powers also chain from the left: 2^3^2 is (2^3)^2 = 64.
    while (m_token == kPower) {
        next();
        const std::string exponent = bracket();
        base = applyPower(base, exponent);
    }
    return base;
}

std::string ExpressionEngine::Evaluator::bracket()
{
    if (m_token != kOpen)
        return primary();
    next();
    std::string value = expression();
    // A missing close bracket drops the value computed inside it.
    if (m_token != kClose) {
        m_engine.Report(RightBracket);
        return std::string();
    }
    next();
    return value;
}

std::string ExpressionEngine::Evaluator::primary()
{
    switch (m_token) {
    case kConstant: return constant();
    case 'e': return variable(0);
    case 'f': return variable(1);
    case 'g': return variable(2);
    default: break;
    }
    if (exprfn::definitionOfCode(m_token) != nullptr)
        return function(m_token);
    m_engine.Report(Syntax);
    return std::string();
}

std::string ExpressionEngine::Evaluator::constant()
{
    // Up to the next "_" that does not follow a "\"; a "\" before "_" stays in the
    // value, and each pair of apostrophes stands for a double quote.
    std::string value;
    // Starting previous at the constant code means no backslash carries over from before the
    // constant.
    char previous = kConstant;
    bool closed = false;
    while (m_position < m_text.size()) {
        const char c = m_text[m_position++];
        // The closing "_" is the first one not preceded by "\". For example, the coded text _a\_b_
        // gives the value a\_b.
        if (c == kConstant && previous != '\\') {
            closed = true;
            break;
        }
        if (c == '\'' && m_position < m_text.size() && m_text[m_position] == '\'') {
            value += '"';
            ++m_position;
        } else {
            value += c;
        }
        previous = c;
    }
    // Running off the end without a closing "_" reports Syntax but still returns what was read.
    if (!closed)
        m_engine.Report(Syntax);
    next();
    return value;
}

std::string ExpressionEngine::Evaluator::variable(int table)
{
    if (m_position >= m_text.size()) {
        m_engine.Report(Syntax);
        next();
        return std::string();
    }
    // The index character minus 35 gives the slot: "#" is 0, "$" is 1 and "z" is 87.
    const int index = static_cast<unsigned char>(m_text[m_position++]) - 35;
    // The next token is read before the range check, so parsing goes on past a bad index.
    next();
    if (index < 0 || index >= SlotCount) {
        m_engine.Report(Syntax);
        return std::string();
    }
    // The slot is not checked for being free; whatever value text it stores is returned.
    return m_engine.m_tables[static_cast<std::size_t>(table)][static_cast<std::size_t>(index)].value;
}

std::string ExpressionEngine::Evaluator::function(char code)
{
    const exprfn::Definition& definition = *exprfn::definitionOfCode(code);
    next();
    if (m_token != kOpen) {
        m_engine.Report(LeftBracket);
        return std::string();
    }
    next();

    // An Optional function takes one argument unless its list closes at once.
    int wanted = 0;
    switch (definition.arguments) {
    case exprfn::Arguments::None: wanted = 0; break;
    case exprfn::Arguments::One: wanted = 1; break;
    case exprfn::Arguments::Optional: wanted = m_token == kClose ? 0 : 1; break;
    case exprfn::Arguments::Two: wanted = 2; break;
    case exprfn::Arguments::Three: wanted = 3; break;
    }
    // Unused entries stay empty, so call may pass arguments[0] even when count is 0.
    std::string arguments[3];
    for (int i = 0; i < wanted; ++i) {
        if (i > 0) {
            if (m_token != kComma) {
                m_engine.Report(Comma);
                return std::string();
            }
            next();
        }
        arguments[i] = expression();
    }

    // The result is computed before the close bracket is checked, so an error inside the call is
    // reported ahead of a missing bracket.
    std::string result = call(code, arguments, wanted);
    if (m_token != kClose) {
        m_engine.Report(RightBracket);
        return std::string();
    }
    next();
    return result;
}

std::string ExpressionEngine::Evaluator::call(char code, const std::string* arguments, int count)
{
    // Math functions take their single argument from arguments[0].
    if (exprfn::isMathFunction(code))
        return exprfn::math(code, arguments[0]);
    switch (code) {
    case '<': return absolute(arguments[0]);
    case '=': return exprfn::random();
    case 'R': return exprfn::character(arguments[0]);
    case 'S': return exprfn::token(arguments[0], arguments[1], arguments[2]);
    case 'T': return exprfn::left(arguments[0], arguments[1]);
    case 'U': return exprfn::right(arguments[0], arguments[1]);
    case 'V': return exprfn::mid(arguments[0], arguments[1], arguments[2]);
    case 'W': return exprfn::length(arguments[0]);
    // The remaining codes go to timeText; count > 0 tells it whether an argument was given.
    default: return exprfn::timeText(code, count > 0, arguments[0], localNow());
    }
}

std::string ExpressionEngine::Evaluator::absolute(const std::string& argument)
{
    switch (exprvalue::typeOf(argument)) {
    case Type::Integer: {
        const std::int32_t value = exprvalue::toInteger(argument);
        // Negation goes through wrappingNegate, keeping the 32-bit wrapping rule for integers.
        return exprvalue::formatInteger(value < 0 ? exprvalue::wrappingNegate(value) : value);
    }
    case Type::Float:
        return exprvalue::formatFloat(std::fabs(exprvalue::toFloat(argument)));
    case Type::String:
        break;
    }
    return illegalType();
}

std::string ExpressionEngine::Evaluator::applyBinary(char op, std::string left, const std::string& right)
{
    // commonType looks at both operand texts and chooses integer, float or string arithmetic.
    switch (exprvalue::commonType(left, right)) {
    case Type::Integer: {
        const std::int32_t a = exprvalue::toInteger(left);
        const std::int32_t b = exprvalue::toInteger(right);
        switch (op) {
        // Logical and comparison results are always the integer texts "1" or "0".
        case kAnd: return truth(a != 0 && b != 0);
        case kOr: return truth(a != 0 || b != 0);
        case kPlus: return exprvalue::formatInteger(exprvalue::wrappingAdd(a, b));
        case kMinus: return exprvalue::formatInteger(exprvalue::wrappingSubtract(a, b));
        case kTimes: return exprvalue::formatInteger(exprvalue::wrappingMultiply(a, b));
        case kDivide: return exprvalue::formatInteger(exprvalue::safeDivide(a, b));
        case kRemainder: return exprvalue::formatInteger(exprvalue::safeRemainder(a, b));
        default: return truth(compare(op, orderOf(a, b)));
        }
    }
    case Type::Float: {
        const double a = exprvalue::toFloat(left);
        const double b = exprvalue::toFloat(right);
        switch (op) {
        case kPlus: return exprvalue::formatFloat(a + b);
        case kMinus: return exprvalue::formatFloat(a - b);
        case kTimes: return exprvalue::formatFloat(a * b);
        case kDivide: return exprvalue::formatFloat(a / b);
        case kAnd:
        case kOr:
        // And, or and remainder are refused when either operand makes the common type float.
        case kRemainder: return illegalType();
        default: {
            // Comparisons with NaN are all false but "!=".
            if (std::isnan(a) || std::isnan(b))
                return truth(op == kNotEqual);
            return truth(compare(op, orderOf(a, b)));
        }
        }
    }
    case Type::String:
        if (op == kPlus) {
            // For strings, plus concatenates; comparisons use strcmp, so they follow byte order.
            left += right;
            return left;
        }
        if (isComparison(op))
            return truth(compare(op, std::strcmp(left.c_str(), right.c_str())));
        return illegalType();
    }
    return std::string();
}

std::string ExpressionEngine::Evaluator::applyUnary(char op, const std::string& operand)
{
    const Type type = exprvalue::typeOf(operand);
    // Not on a float, and any unary operator on a string, falls through to illegalType.
    if (op == kMinus && type == Type::Integer)
        return exprvalue::formatInteger(exprvalue::wrappingNegate(exprvalue::toInteger(operand)));
    if (op == kMinus && type == Type::Float)
        return exprvalue::formatFloat(-exprvalue::toFloat(operand));
    if (op == kNot && type == Type::Integer)
        return truth(exprvalue::toInteger(operand) == 0);
    return illegalType();
}

std::string ExpressionEngine::Evaluator::applyPower(const std::string& base, const std::string& exponent)
{
    switch (exprvalue::commonType(base, exponent)) {
    case Type::Integer: {
        // The power is computed in double and then turned back into an integer by
        // truncateToInteger.
        const double result = std::pow(static_cast<double>(exprvalue::toInteger(base)),
                                       static_cast<double>(exprvalue::toInteger(exponent)));
        return exprvalue::formatInteger(exprvalue::truncateToInteger(result));
    }
    case Type::Float:
        return exprvalue::formatFloat(std::pow(exprvalue::toFloat(base), exprvalue::toFloat(exponent)));
    case Type::String: break;
    }
    return illegalType();
}

// Reports IllegalType and gives the failed part an empty text, so evaluation carries on.
std::string ExpressionEngine::Evaluator::illegalType()
{
    m_engine.Report(IllegalType);
    return std::string();
}

}  // namespace tesk

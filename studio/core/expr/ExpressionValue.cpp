#include "studio/core/expr/ExpressionValue.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace tesk::exprvalue {

namespace {

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

std::int32_t clampToInteger(long value)
{
    if (value < kMin)
        return kMin;
    if (value > kMax)
        return kMax;
    return static_cast<std::int32_t>(value);
}

// Two's-complement wrap of a 64-bit result to 32 bits, without relying on the
// implementation's narrowing conversion.
std::int32_t wrap(std::int64_t value)
{
    const auto low = static_cast<std::uint32_t>(static_cast<std::uint64_t>(value));
    if (low <= static_cast<std::uint32_t>(kMax))
        return static_cast<std::int32_t>(low);
    return static_cast<std::int32_t>(static_cast<std::int64_t>(low) - (std::int64_t{1} << 32));
}

// glibc's strtod also reads hexadecimal numbers, "inf", "infinity" and "nan". The
// language's numbers are decimal only, as the applet runtime reads them, so a text
// whose leading number is of another form reads as no number at all; otherwise a
// variable named "inf" could never be used and "0x10" would be coded as a number.
bool startsWithDecimalNumber(const char* text)
{
    const char* p = text;
    while (*p == ' ' || (*p >= '\t' && *p <= '\r'))
        ++p;
    if (*p == '+' || *p == '-')
        ++p;
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X'))
        return false;
    return isDigit(p[0]) || (p[0] == '.' && isDigit(p[1]));
}

locale_t cLocale()
{
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

}  // namespace

bool readsAsInteger(const std::string& text)
{
    const char* begin = text.c_str();
    char* end = nullptr;
    errno = 0;
    std::strtol(begin, &end, 10);
    return end == begin + text.size();
}

bool readsAsFloat(const std::string& text)
{
    const char* begin = text.c_str();
    if (!startsWithDecimalNumber(begin))
        return false;
    char* end = nullptr;
    std::strtod(begin, &end);
    return end == begin + text.size();
}

Type typeOf(const std::string& text)
{
    if (readsAsInteger(text))
        return Type::Integer;
    if (readsAsFloat(text))
        return Type::Float;
    return Type::String;
}

Type commonType(const std::string& left, const std::string& right)
{
    const Type a = typeOf(left);
    const Type b = typeOf(right);
    if (a == Type::String || b == Type::String)
        return Type::String;
    if (a == Type::Float || b == Type::Float)
        return Type::Float;
    return Type::Integer;
}

std::int32_t toInteger(const std::string& text)
{
    return clampToInteger(std::strtol(text.c_str(), nullptr, 10));
}

double toFloat(const std::string& text)
{
    return startsWithDecimalNumber(text.c_str()) ? std::strtod(text.c_str(), nullptr) : 0.0;
}

std::string formatInteger(std::int32_t value)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%ld", static_cast<long>(value));
    return buffer;
}

std::string formatFloat(double value)
{
    // "%f" of the largest double needs 317 characters.
    char buffer[400];
    const int length = std::snprintf(buffer, sizeof buffer, "%f", value);
    if (length < 0)
        return std::string();
    if (static_cast<std::size_t>(length) < sizeof buffer)
        return std::string(buffer, static_cast<std::size_t>(length));
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    std::snprintf(text.data(), text.size(), "%f", value);
    text.resize(static_cast<std::size_t>(length));
    return text;
}

std::int32_t wrappingAdd(std::int32_t a, std::int32_t b)
{
    return wrap(std::int64_t{a} + b);
}

std::int32_t wrappingSubtract(std::int32_t a, std::int32_t b)
{
    return wrap(std::int64_t{a} - b);
}

std::int32_t wrappingMultiply(std::int32_t a, std::int32_t b)
{
    return wrap(std::int64_t{a} * b);
}

std::int32_t wrappingNegate(std::int32_t a)
{
    return wrap(-std::int64_t{a});
}

std::int32_t safeDivide(std::int32_t a, std::int32_t b)
{
    if (b == 0)
        return 0;
    return wrap(std::int64_t{a} / b);
}

std::int32_t safeRemainder(std::int32_t a, std::int32_t b)
{
    if (b == 0)
        return 0;
    return static_cast<std::int32_t>(std::int64_t{a} % b);
}

std::int32_t truncateToInteger(double value)
{
    if (std::isnan(value))
        return 0;
    if (value <= static_cast<double>(kMin))
        return kMin;
    if (value >= static_cast<double>(kMax))
        return kMax;
    return static_cast<std::int32_t>(value);
}

std::string formatTime(const char* format, const std::tm& time)
{
    // Names of days and months come from the user's locale, not from the "C"
    // locale that the engine holds while it works.
    const locale_t engineLocale = uselocale(LC_GLOBAL_LOCALE);
    char buffer[256];
    const std::size_t length = std::strftime(buffer, sizeof buffer, format, &time);
    uselocale(engineLocale);
    return std::string(buffer, length);
}

CLocaleScope::CLocaleScope() : m_previous(uselocale(cLocale())) {}

CLocaleScope::~CLocaleScope()
{
    uselocale(m_previous);
}

}  // namespace tesk::exprvalue

#pragma once

#include <cstdint>
#include <ctime>
#include <string>

#include <locale.h>

// Values of the expression language. Every value is a text; its type follows from
// what the text reads as: an integer when strtol (base 10) consumes all of it, else
// a float when strtod consumes all of it, else a string. Numbers are decimal only:
// hexadecimal forms, "inf" and "nan" read as strings. The empty text is the
// integer 0. Integers are 32-bit signed: texts beyond that range read as the nearest
// limit, and arithmetic wraps.
namespace tesk::exprvalue {

enum class Type { Integer, Float, String };

Type typeOf(const std::string& text);
// Common type of a binary operation: string when either side is a string, else
// float when either side is a float, else integer.
Type commonType(const std::string& left, const std::string& right);

bool readsAsInteger(const std::string& text);
bool readsAsFloat(const std::string& text);

// atol and atof: the leading decimal number of the text, 0 when there is none.
std::int32_t toInteger(const std::string& text);
double toFloat(const std::string& text);

std::string formatInteger(std::int32_t value);  // "%li"
std::string formatFloat(double value);          // "%f"

// Wrapping 32-bit arithmetic; division and remainder by zero give 0, and the most
// negative integer divided by -1 wraps to itself.
std::int32_t wrappingAdd(std::int32_t a, std::int32_t b);
std::int32_t wrappingSubtract(std::int32_t a, std::int32_t b);
std::int32_t wrappingMultiply(std::int32_t a, std::int32_t b);
std::int32_t wrappingNegate(std::int32_t a);
std::int32_t safeDivide(std::int32_t a, std::int32_t b);
std::int32_t safeRemainder(std::int32_t a, std::int32_t b);
// A double truncated toward zero; out-of-range values give the nearest limit, NaN 0.
std::int32_t truncateToInteger(double value);

// strftime of the given local time under the process locale (day and month names
// in the user's language); "" when the result does not fit.
std::string formatTime(const char* format, const std::tm& time);

// Holds the "C" locale on the calling thread while it lives, so that "." stays the
// decimal point in reading and formatting whatever locale the application set.
class CLocaleScope {
public:
    CLocaleScope();
    ~CLocaleScope();
    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;

private:
    locale_t m_previous;
};

}  // namespace tesk::exprvalue

#pragma once

#include <cstdint>
#include <ctime>
#include <string>

// The built-in functions of the expression language: their table (names, codes,
// categories, help texts and argument shapes) and the computations on value texts.
namespace tesk::exprfn {

// How a function reads its arguments between its brackets.
enum class Arguments { None, One, Optional, Two, Three };

struct Definition {
    const char* name;
    char code;
    std::uint8_t category;  // FunctionEntry::Category
    Arguments arguments;
    const char* help;
};

// The 26 functions in table order.
const Definition* definitions(int* count);
// The function coded by that character, or null ("<" ... "W" except ">" and "I").
const Definition* definitionOfCode(char code);

// Functions of one float argument (acos ... tan): the value read as a float, the
// C library function of the same name, the result as a "%f" text.
bool isMathFunction(char code);
std::string math(char code, const std::string& argument);

std::string random();

// Date, Day, Month, Year, Time, Hour, Minute and Second: the local time formatted
// with the short form when the argument is "1", else with the long form.
std::string timeText(char code, bool hasArgument, const std::string& argument, const std::tm& now);

std::string character(const std::string& code);
std::string token(const std::string& text, const std::string& delimiters, const std::string& number);
std::string left(const std::string& text, const std::string& count);
std::string right(const std::string& text, const std::string& count);
std::string mid(const std::string& text, const std::string& first, const std::string& count);
std::string length(const std::string& text);

}  // namespace tesk::exprfn

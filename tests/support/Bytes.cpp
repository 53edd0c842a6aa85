/*
 * Turns hand-written fixture descriptions into byte vectors, joins them, and prints them back as
 * hex for test failure messages. bytes() reads its input left to right: it skips whitespace,
 * copies quoted text verbatim, and reads anything else as a two-character hex pair.
 */
#include "tests/support/Bytes.h"

#include <cstdio>
#include <stdexcept>

namespace tesk::test {

Bytes bytes(const std::string& description)
{
    Bytes result;
    std::size_t i = 0;
    while (i < description.size()) {
        char c = description[i];
        if (c == ' ' || c == '\n' || c == '\t') {
            ++i;
        } else if (c == '\'') {
            // Text runs to the next quote and has no escape, so a quote cannot appear inside text;
            // "04 'fake'" yields five bytes, 0x04 followed by the four characters.
            std::size_t end = description.find('\'', i + 1);
            if (end == std::string::npos)
                throw std::invalid_argument("unterminated text in byte fixture");
            result.insert(result.end(), description.begin() + i + 1, description.begin() + end);
            i = end + 1;
        } else {
            // Pairs are taken two characters at a time without needing spaces, so "FF2C" gives two
            // bytes, while a single digit left at the end throws.
            if (i + 1 >= description.size())
                throw std::invalid_argument("odd hex digit in byte fixture");
            result.push_back(static_cast<std::uint8_t>(std::stoi(description.substr(i, 2), nullptr, 16)));
            i += 2;
        }
    }
    return result;
}

Bytes text(const std::string& value)
{
    return Bytes(value.begin(), value.end());
}

// Taking left by value lets the function extend that copy in place and return it.
Bytes operator+(Bytes left, const Bytes& right)
{
    left.insert(left.end(), right.begin(), right.end());
    return left;
}

std::string hex(const Bytes& value)
{
    std::string result;
    char cell[4];
    for (std::uint8_t b : value) {
        // Each byte takes three characters plus the terminator, which fills the four-byte cell
        // exactly; 0x2C becomes "2C ".
        std::snprintf(cell, sizeof cell, "%02X ", b);
        result += cell;
    }
    // Drops the trailing space of the last cell; an empty input stays an empty string.
    if (!result.empty())
        result.pop_back();
    return result;
}

}  // namespace tesk::test

/*
 * Reads and writes a window placement as ten comma-separated decimal numbers. They are, in order:
 * flags, show state, the minimized corner, the maximized corner, and the left, top, right and
 * bottom of the normal rectangle. parse() rejects text that does not give exactly ten valid
 * numbers, and format() writes the same order back.
 */
#include "studio/ui/shell/WindowPlacement.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace tesk {

namespace {

// Splits at commas; every field must be a whole decimal number.
std::optional<std::vector<long>> numbersOf(const std::string& text)
{
    std::vector<long> numbers;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        // The last field runs to the end of the text.
        const std::string field = text.substr(start, comma == std::string::npos ? comma : comma - start);
        const char* begin = field.c_str();
        char* end = nullptr;
        errno = 0;
        const long number = std::strtol(begin, &end, 10);
        // strtol skips leading blanks; trailing spaces and tabs are skipped here, so " 12 " is
        // accepted but "12px" is not.
        while (end && (*end == ' ' || *end == '\t'))
            ++end;
        // An empty field, as in "1,,2", fails. The bounds admit every int and every unsigned
        // 32-bit value, so both "-1" and "4294967295" are accepted.
        if (end == begin || *end != '\0' || errno == ERANGE || number < -2147483647L - 1 || number > 4294967295L)
            return std::nullopt;
        numbers.push_back(number);
        if (comma == std::string::npos)
            return numbers;
        start = comma + 1;
    }
}

}  // namespace

std::optional<WindowPlacement> WindowPlacement::parse(const std::string& text)
{
    const auto numbers = numbersOf(text);
    // Nine or eleven numbers are rejected as a whole, not cut down or padded.
    if (!numbers || numbers->size() != 10)
        return std::nullopt;
    const std::vector<long>& n = *numbers;
    WindowPlacement placement;
    placement.flags = static_cast<unsigned>(n[0]);
    placement.showState = static_cast<unsigned>(n[1]);
    placement.minX = static_cast<int>(n[2]);
    placement.minY = static_cast<int>(n[3]);
    placement.maxX = static_cast<int>(n[4]);
    placement.maxY = static_cast<int>(n[5]);
    placement.left = static_cast<int>(n[6]);
    placement.top = static_cast<int>(n[7]);
    placement.right = static_cast<int>(n[8]);
    placement.bottom = static_cast<int>(n[9]);
    return placement;
}

std::string WindowPlacement::format() const
{
    char text[160];
    // The two unsigned fields come first, matching the order parse() reads.
    std::snprintf(text, sizeof text, "%u,%u,%d,%d,%d,%d,%d,%d,%d,%d", flags, showState, minX, minY, maxX, maxY,
                  left, top, right, bottom);
    return text;
}

bool WindowPlacement::showsMaximized() const
{
    if (showState == Maximized)
        return true;
    // A minimized window whose restore flag is set counts as maximized, because restoring it would
    // maximize it.
    return showState == Minimized && (flags & RestoreToMaximized) != 0;
}

}  // namespace tesk

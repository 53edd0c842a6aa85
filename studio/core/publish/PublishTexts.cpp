/*
 * formatText fills numbered placeholders with arguments, and matchesText checks whether a text
 * could have come from a pattern. Both use the same placeholder rule: '%' followed by a single
 * digit from 1 to 9.
 */
#include "studio/core/publish/PublishTexts.h"

#include <vector>

namespace tesk::publish {

std::string formatText(const std::string& text, std::initializer_list<std::string> arguments)
{
    const std::vector<std::string> values(arguments);
    std::string result;
    for (std::string::size_type i = 0; i < text.size(); ++i) {
        // A placeholder without a matching argument is kept as written: formatText("%3", {"a"})
        // gives "%3". "%10" is read as %1 followed by '0'.
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const std::size_t index = static_cast<std::size_t>(text[i + 1] - '1');
            if (index < values.size()) {
                result += values[index];
                ++i;
                continue;
            }
        }
        result.push_back(text[i]);
    }
    return result;
}

namespace {

// The literal parts of a pattern between its %n placeholders.
std::vector<std::string> literalParts(const std::string& pattern)
{
    // Starts with one empty part, and each placeholder opens a new one. So n placeholders give n+1
    // parts, and any of them may be empty.
    std::vector<std::string> parts(1);
    for (std::string::size_type i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            parts.emplace_back();
            ++i;
        } else {
            parts.back().push_back(pattern[i]);
        }
    }
    return parts;
}

}  // namespace

bool matchesText(const std::string& text, const std::string& pattern)
{
    const std::vector<std::string> parts = literalParts(pattern);
    if (parts.size() == 1)
        return text == parts.front();
    const std::string& first = parts.front();
    const std::string& last = parts.back();
    // The first part must be a prefix and the last a suffix. The size check stops the two from
    // overlapping.
    if (text.size() < first.size() + last.size() || text.compare(0, first.size(), first) != 0
        || text.compare(text.size() - last.size(), last.size(), last) != 0)
        return false;
    std::string::size_type position = first.size();
    const std::string::size_type end = text.size() - last.size();
    // Middle parts are found left to right at their earliest place, and each must end before the
    // suffix. A placeholder may match empty text: for "a%1b%2c", both "axbyc" and "abc" match.
    for (std::size_t i = 1; i + 1 < parts.size(); ++i) {
        const std::string::size_type found = text.find(parts[i], position);
        if (found == std::string::npos || found + parts[i].size() > end)
            return false;
        position = found + parts[i].size();
    }
    return true;
}

}  // namespace tesk::publish

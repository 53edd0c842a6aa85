#pragma once

#include <cstdio>
#include <string>

namespace tesk::animation {

// Every path shown in an info text is shortened to this length.
inline constexpr int kInfoPathLength = 20;

// printf-style formatting of the short numeric parts of info texts.
template <typename... Args>
std::string format(const char* pattern, Args... args)
{
    // Most texts are short: one formatting pass into the stack, a second only
    // for a longer one.
    char shortText[128];
    const int length = std::snprintf(shortText, sizeof shortText, pattern, args...);
    if (length <= 0)
        return {};
    if (static_cast<std::size_t>(length) < sizeof shortText)
        return std::string(shortText, static_cast<std::size_t>(length));
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    std::snprintf(text.data(), text.size(), pattern, args...);
    text.pop_back();
    return text;
}

}  // namespace tesk::animation

#include "studio/core/expr/ExpressionErrorSpan.h"

#include "studio/core/expr/ExpressionEngine.h"

#include <cctype>
#include <vector>

namespace tesk {

namespace {

bool isWordCharacter(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.';
}

// The run of word characters around position, or the single character there.
ExpressionErrorSpan wordAt(const std::string& source, std::size_t position)
{
    if (position >= source.size())
        return {source.size(), 0};
    if (!isWordCharacter(source[position]))
        return {position, 1};
    std::size_t start = position;
    while (start > 0 && isWordCharacter(source[start - 1]))
        --start;
    std::size_t end = position;
    while (end < source.size() && isWordCharacter(source[end]))
        ++end;
    return {start, end - start};
}

}  // namespace

ExpressionErrorSpan findErrorSpan(const ExpressionEngine& engine, const std::string& source)
{
    const ExpressionErrorSpan whole{0, source.size()};
    ExpressionEngine probe(engine);
    probe.SetMessagePort(nullptr);

    // Strings and brackets: an unclosed one runs to the end of the text.
    std::vector<std::size_t> open;
    std::size_t quote = std::string::npos;
    std::vector<std::size_t> boundaries;  // prefix lengths that end outside a string and a word
    for (std::size_t i = 0; i < source.size(); ++i) {
        const char c = source[i];
        if (quote != std::string::npos) {
            if (c == '"')
                quote = std::string::npos;
        } else if (c == '"') {
            quote = i;
        } else if (c == '(') {
            open.push_back(i);
        } else if (c == ')' && !open.empty()) {
            open.pop_back();
        }
        const bool inString = quote != std::string::npos;
        const bool splitsWord = i + 1 < source.size() && isWordCharacter(c) && isWordCharacter(source[i + 1]);
        if (!inString && !splitsWord)
            boundaries.push_back(i + 1);
    }
    if (quote != std::string::npos)
        return {quote, source.size() - quote};

    // The first word whose addition makes the text fail to convert.
    std::string coded;
    for (std::size_t length : boundaries) {
        if (probe.Convert(source.substr(0, length), coded))
            continue;
        std::size_t last = length;
        while (last > 0 && std::isspace(static_cast<unsigned char>(source[last - 1])))
            --last;
        return last == 0 ? whole : wordAt(source, last - 1);
    }
    if (!open.empty())
        return {open.back(), source.size() - open.back()};
    return whole;
}

}  // namespace tesk

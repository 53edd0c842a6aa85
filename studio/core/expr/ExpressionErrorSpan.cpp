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

// A place where an operand of the text ends: its prefix up to there, with its
// open brackets closed, is a whole expression when nothing before it is wrong.
struct OperandEnd {
    std::size_t start;  // of the operand: a word, a string, a bracketed group
    std::size_t end;
    std::size_t openBrackets;
};

struct OpenBracket {
    std::size_t position;
    bool call;  // a function's argument list, whose prefixes miss arguments
};

std::size_t nextNonSpace(const std::string& source, std::size_t from)
{
    while (from < source.size() && std::isspace(static_cast<unsigned char>(source[from])))
        ++from;
    return from;
}

bool insideCall(const std::vector<OpenBracket>& open)
{
    for (const OpenBracket& bracket : open)
        if (bracket.call)
            return true;
    return false;
}

// The operands of the text in order, and what is left open at its end.
struct Scan {
    std::vector<OperandEnd> ends;
    std::vector<OpenBracket> open;
    std::size_t quote = std::string::npos;
};

Scan scanOperands(const std::string& source)
{
    Scan scan;
    std::vector<OpenBracket>& open = scan.open;
    std::vector<OperandEnd>& ends = scan.ends;
    std::size_t& quote = scan.quote;
    std::size_t wordStart = std::string::npos;
    for (std::size_t i = 0; i < source.size(); ++i) {
        const char c = source[i];
        const auto operandEnds = [&](std::size_t start) {
            if (!insideCall(open))
                ends.push_back({start, i + 1, open.size()});
        };
        if (quote != std::string::npos) {
            if (c == '"') {
                operandEnds(quote);
                quote = std::string::npos;
            }
            continue;
        }
        if (isWordCharacter(c)) {
            if (wordStart == std::string::npos)
                wordStart = i;
            const bool wordEnds = i + 1 == source.size() || !isWordCharacter(source[i + 1]);
            if (wordEnds) {
                // A function's name is no operand without its arguments.
                const std::size_t next = nextNonSpace(source, i + 1);
                if (next >= source.size() || source[next] != '(')
                    operandEnds(wordStart);
                wordStart = std::string::npos;
            }
            continue;
        }
        if (c == '"') {
            quote = i;
        } else if (c == '(') {
            std::size_t before = i;
            while (before > 0 && std::isspace(static_cast<unsigned char>(source[before - 1])))
                --before;
            open.push_back({i, before > 0 && isWordCharacter(source[before - 1])});
        } else if (c == ')' && !open.empty()) {
            const OpenBracket closed = open.back();
            open.pop_back();
            operandEnds(closed.position);
        }
    }
    return scan;
}

}  // namespace

ExpressionErrorSpan findErrorSpan(const ExpressionEngine& engine, const std::string& source)
{
    const ExpressionErrorSpan whole{0, source.size()};
    ExpressionEngine probe(engine);
    probe.SetMessagePort(nullptr);
    const Scan scan = scanOperands(source);
    const std::vector<OperandEnd>& ends = scan.ends;

    // The first operand after which the text cannot be a whole expression (a
    // prefix that ends with an operator is only unfinished, not wrong). Once a
    // prefix is wrong the longer ones are too, so the first is found by halving:
    // a long expression costs a few checks, not one for each of its words.
    const auto wrongUpTo = [&](const OperandEnd& end) {
        return !probe.Check(source.substr(0, end.end) + std::string(end.openBrackets, ')'));
    };
    std::size_t first = 0;
    std::size_t past = ends.size();
    while (first < past) {
        const std::size_t middle = first + (past - first) / 2;
        if (wrongUpTo(ends[middle]))
            past = middle;
        else
            first = middle + 1;
    }
    if (first < ends.size())
        return {ends[first].start, ends[first].end - ends[first].start};
    // Strings and brackets left open run to the end of the text.
    if (scan.quote != std::string::npos)
        return {scan.quote, source.size() - scan.quote};
    if (!scan.open.empty())
        return {scan.open.back().position, source.size() - scan.open.back().position};
    return whole;
}

}  // namespace tesk

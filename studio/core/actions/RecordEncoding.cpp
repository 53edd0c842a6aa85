#include "studio/core/actions/RecordEncoding.h"

#include "studio/core/expr/ExpressionEngine.h"
#include "studio/core/actions/ActionOwner.h"


namespace tesk {

namespace {

constexpr unsigned kCharacterBase = 35;

// The low 8 bits of value + 35 (any value a plug-in passes, without overflow).
char codeCharacter(int value)
{
    return static_cast<char>((static_cast<unsigned>(value) + kCharacterBase) & 0xFFu);
}

bool isSeparator(char c)
{
    return c == '|' || c == '~';
}

// Collects an embedded expression from text[i] (just after its "{") up to the
// first "}" not preceded by a backslash, escaping bare separators on the way.
// i ends after the "}" (or at the end of the text).
std::string collectEmbedded(const std::string& text, std::size_t& i)
{
    std::string collected;
    char previous = '{';
    while (i < text.size()) {
        const char c = text[i++];
        if (c == '}' && previous != '\\')
            return collected;
        if (isSeparator(c) && previous != '\\')
            collected += '\\';
        collected += c;
        previous = c;
    }
    return collected;
}

}  // namespace

std::string ActionHeader(const ActionOwner* owner, int typeCode)
{
    std::string header;
    AppendActionHeader(header, owner, typeCode);
    return header;
}

void AppendActionHeader(std::string& out, const ActionOwner* owner, int typeCode)
{
    if (!owner)
        return;
    if (!owner->isMain()) {
        out += '!';
        out += codeCharacter(owner->pageIndex());
    }
    out += codeCharacter(typeCode);
}

namespace {

// A parameter that ends with a backslash gets a second one, so that its terminator
// does not read as an escaped separator: the runtime reads "\\|" as one backslash
// and the terminator.
void terminate(std::string& encoded, bool last)
{
    if (!encoded.empty() && encoded.back() == '\\')
        encoded += '\\';
    encoded += last ? '|' : '~';
}

}  // namespace

std::string EncodeCodedExpression(const std::string& coded, ActionOwner* owner, bool last)
{
    if (!owner)
        return {};
    std::string encoded;
    encoded.reserve(coded.size() + 2);
    char previous = 0;
    for (const char c : coded) {
        if (isSeparator(c) && previous != '\\')
            encoded += '\\';
        encoded += c;
        previous = c;
    }
    terminate(encoded, last);
    return encoded;
}

std::string EncodeParameter(const std::string& text, ActionOwner* owner, bool last)
{
    if (!owner)
        return {};
    std::string encoded;
    encoded.reserve(text.size() + 2);
    char previous = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i++];
        if (c == '"') {
            encoded += "''";
            previous = '\'';
        } else if (isSeparator(c)) {
            if (previous != '\\')
                encoded += '\\';
            encoded += c;
            previous = c;
        } else if (c == '{' && previous != '\\') {
            const std::string source = collectEmbedded(text, i);
            std::string coded;
            if (owner->engine().Convert(source, coded)) {
                encoded += '{';
                encoded += coded;
                encoded += '}';
            }
            previous = 0;
        } else {
            encoded += c;
            previous = c;
        }
    }
    terminate(encoded, last);
    return encoded;
}

std::string EncodeReference(int id, ActionOwner* owner, bool last)
{
    if (!owner)
        return {};
    // Digits and a sign: nothing that encoding would rewrite.
    std::string encoded = std::to_string(id);
    encoded += last ? '|' : '~';
    return encoded;
}

}  // namespace tesk

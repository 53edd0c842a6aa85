#pragma once

#include <cstddef>
#include <string>

namespace tesk {

class ExpressionEngine;

// Where in a typed expression an error lies, as a byte range of the text.
struct ExpressionErrorSpan {
    std::size_t start = 0;
    std::size_t length = 0;
};

// The part of source to point the author at after Check refused it: the first
// operand (a word, a string, a bracketed group) that the text up to it cannot be
// checked with, an unclosed string or bracket to the end of the text, and the
// whole text when the error cannot be placed more closely (an operator at the
// end). The engine is probed silently (no message is shown) and is left as it was.
ExpressionErrorSpan findErrorSpan(const ExpressionEngine& engine, const std::string& source);

}  // namespace tesk

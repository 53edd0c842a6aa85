#pragma once

#include "studio/core/expr/ExpressionEngine.h"

#include <string>
#include <string_view>

namespace tesk {

// One evaluation of a coded expression: recursive descent over the code
// characters, lowest precedence first. Every binary level is left-associative.
//   1  && ||        2  = !=        3  < > <= >=      4  + -       5  * / %
//   6  unary - and ! (one, before a level-7 operand)  7  ^        8  ( )
//   9  constants, variables and function calls
// Errors go to the engine, which shows the first one of the call.
class ExpressionEngine::Evaluator {
public:
    Evaluator(ExpressionEngine& engine, std::string_view coded);

    // The value of the whole text; reports "Syntax error." when code is left over.
    std::string run();

private:
    void next();
    std::string expression();
    std::string binary(int level);
    std::string unary();
    std::string power();
    std::string bracket();
    std::string primary();
    std::string constant();
    std::string variable(int table);
    std::string function(char code);
    // The function's result from its argument texts (count of them given).
    std::string call(char code, const std::string* arguments, int count);
    std::string absolute(const std::string& argument);

    std::string applyBinary(char op, std::string left, const std::string& right);
    std::string applyUnary(char op, const std::string& operand);
    std::string applyPower(const std::string& base, const std::string& exponent);
    std::string illegalType();

    ExpressionEngine& m_engine;
    std::string_view m_text;
    std::size_t m_position = 0;
    char m_token = 0;
    int m_depth = 0;
};

}  // namespace tesk

#pragma once

// The fixed texts of the expression language: its error messages and the texts
// that the Variables dialog shows when a variable cannot be created or renamed.

namespace tesk::exprtext {

// Errors of Convert and Evaluate (one message per run).
inline constexpr const char* SyntaxError = "Syntax error.";                          // 2204
inline constexpr const char* MissingQuote = "Missing \" in string constant.";        // 2205
inline constexpr const char* LeftBracketExpected = "Left bracket '(' expected.";      // 2206
inline constexpr const char* RightBracketExpected = "Right bracket ')' expected.";    // 2207
inline constexpr const char* CommaExpected = "Comma ',' expected.";                   // 2208
inline constexpr const char* IllegalType = "Illegal type.";                           // 2209

// Shown by the Variables dialog when AddVariable or a rename is refused.
inline constexpr const char* VariableNotCreated =
    "The variable could not be created.  Invalid variable name.";                      // 2211
inline constexpr const char* VariableAlreadyDefined =
    "The variable name has already been defined.";                                     // 2212
inline constexpr const char* VariableNameInvalid = "The variable name is invalid.";   // 2213

// Description of a new user variable, and the name the Variables dialog proposes
// (a printf format taking the dialog's running counter).
inline constexpr const char* NewVariableHelp = "Provide a description of this variable here.";  // 2105
inline constexpr const char* NewVariableNameFormat = "MyVariable%i";

}  // namespace tesk::exprtext

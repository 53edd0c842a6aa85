#pragma once

#include "studio/core/expr/ExpressionTexts.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tesk {

class MessagePort;

// One slot of a variable table. A slot whose category is Free holds no variable.
struct VariableSlot {
    // Categories, as the Variables dialog lists them.
    enum Category : std::uint8_t {
        Free = 0,
        User = 1,
        Constant = 2,
        Miscellaneous = 3,  // values that the applet runtime sets (timer, mouseX, ...)
    };

    std::string name;
    std::string help;   // the description shown by the Variables dialog
    std::string value;  // the stored value text, used by Check and Evaluate
    int lock = 0;       // non-zero blocks SetVariableValue (and renaming by plug-ins)
    std::uint8_t category = Free;

    bool isFree() const { return category == Free; }
};

// One built-in function: its name as typed (case-sensitive), the one character
// that stands for it in the coded form, its category for the Functions dialog and
// the help text that dialog shows.
struct FunctionEntry {
    enum Category : std::uint8_t {
        Miscellaneous = 1,
        Math = 2,
        TimeAndDate = 3,
        String = 4,
    };

    std::string name;
    std::string help;
    std::uint8_t category = Math;
    char code = 0;
};

// The expression language of one object: its variable tables, the function table,
// the conversion of typed expressions to the coded form that pages carry, and the
// checking and evaluation of expressions over the variables' stored values.
//
// Every ObjectRecord owns one engine. Errors of Convert and Evaluate are shown
// through the message port (one message per call: only the first error of a call
// is shown); with no port the engine checks silently. The error flag stays
// readable after a call until the next Convert or Evaluate clears it.
//
// Numbers follow the language's own rules whatever the process locale is: "." is
// the decimal point and integers are 32-bit signed values that wrap on overflow.
class ExpressionEngine {
public:
    static constexpr int TableCount = 3;     // 0 user, 1 unused by the studio, 2 system
    static constexpr int SlotCount = 88;     // index character = index + 35, "#" ... "z"
    static constexpr int UserTable = 0;
    static constexpr int SystemTable = 2;
    // Brackets, function arguments and unary operators nested deeper than this are
    // refused with "Syntax error." instead of exhausting the stack.
    static constexpr int MaxNesting = 200;

    // Error codes of Convert and Evaluate; the flag holds the first one of a call.
    enum Error {
        NoError = 0,
        Syntax = 1,          // "Syntax error."
        MissingQuote = 2,    // "Missing " in string constant."
        LeftBracket = 4,     // "Left bracket '(' expected."
        RightBracket = 5,    // "Right bracket ')' expected."
        Comma = 6,           // "Comma ',' expected."
        IllegalType = 7,     // "Illegal type."
    };

    // Builds the function table. The variable tables start empty; the owner adds
    // the system variables (AddSystemVariables).
    explicit ExpressionEngine(MessagePort* messages = nullptr);

    // Where errors are shown; null shows nothing (the error flag is still set).
    void SetMessagePort(MessagePort* messages) { m_messages = messages; }
    MessagePort* messagePort() const { return m_messages; }

    // ---- Function table -------------------------------------------------------

    // The 26 functions in table order (codes "<" to "W").
    const std::vector<FunctionEntry>& Functions() const { return m_functions; }
    // The function of exactly that name (case-sensitive), or null.
    const FunctionEntry* FindFunction(const std::string& name) const;

    // ---- Variable tables --------------------------------------------------------

    // True when name may name a variable: not empty, first character a letter or
    // "_", every character a letter, a digit or "_" (ASCII).
    static bool IsValidName(const std::string& name);

    // Adds a variable and returns its slot, or null when refused: the name breaks
    // the name rule or is already used in any table (ignoring case); the table is
    // not 0, 1 or 2; category is Free; table 0 is asked with an index other than -1
    // or is full (table 0 always takes its first free slot); table 1 or 2 is asked
    // with an index outside 0 ... 87 or with an occupied slot.
    VariableSlot* AddVariable(const std::string& name, const std::string& help, int table,
                              std::uint8_t category, int index, const std::string& value,
                              int lock = 0);

    // Frees the slot of the named variable (ignoring case); false when none.
    bool RemoveVariable(const std::string& name);

    // The variable of that name, ignoring case, or null. The search runs index
    // 0 ... 87 and looks at table 2, then 1, then 0 at each index. When found and
    // the pointers are given, *table and *index receive its place.
    VariableSlot* FindVariable(const std::string& name, int* table = nullptr, int* index = nullptr);
    const VariableSlot* FindVariable(const std::string& name, int* table = nullptr,
                                     int* index = nullptr) const;

    // The variable in slot index of table, or null when the slot is free or the
    // index or table is out of range. The slot may be edited in place (renaming,
    // describing); keep names unique so that FindVariable stays unambiguous.
    VariableSlot* Variable(int index, int table);
    const VariableSlot* Variable(int index, int table) const;

    // How many slots of the table hold a variable (0 for an unknown table).
    int UsedSlotCount(int table) const;

    // Replaces the value text of the variable in (index, table); false when the
    // slot is free, out of range or locked. The int form stores the decimal text.
    bool SetVariableValue(int index, const std::string& text, int table);
    bool SetVariableValue(int index, int value, int table);

    // Adds the system variables every object has: timer, mouseX, mouseY, key,
    // event and mouseButton (table 2, slots 0 ... 5, "Miscellaneous", value "0")
    // and the constant PI (table 2, slot 40, "3.141593").
    void AddSystemVariables();

    // The three variable tables as a whole, to keep and to put back (Undo).
    using Tables = std::array<std::array<VariableSlot, SlotCount>, TableCount>;
    const Tables& tables() const { return m_tables; }
    void setTables(const Tables& tables) { m_tables = tables; }

    // ---- Conversion, checking and evaluation -------------------------------------

    // Converts typed source to the coded form: operators, brackets and commas become
    // one code character each, constants are written between underscores, functions
    // become their code character and variables their table letter ("e", "f", "g")
    // and index character. Brackets, argument counts and types are not checked here.
    // On failure the error is shown, coded is emptied and the result is false.
    bool Convert(const std::string& source, std::string& coded);

    // Computes the value text of an expression; with convertFirst false the text is
    // taken as coded form. Variables contribute their stored values. Returns false
    // when an error was shown; value then holds what was computed, with empty texts
    // in place of the failing parts (empty when a conversion failed).
    bool Evaluate(const std::string& text, bool convertFirst, std::string& value);

    // True when source converts and evaluates over the stored values without error
    // (the Condition and Assign dialogs refuse an expression that fails).
    bool Check(const std::string& source);

    // Expands a text with embedded expressions in braces for display: "\{" and "\}"
    // give the brace alone, any other backslash is kept, and each "{...}" is replaced
    // by its value when it evaluates, by nothing when it does not. A text without
    // "{" is returned unchanged. Each expression is its own Evaluate call.
    std::string ExpandEmbedded(const std::string& text);

    // ---- Error flag ------------------------------------------------------------------

    // The first error of the last Convert or Evaluate (NoError when it succeeded).
    int ErrorFlag() const { return m_error; }
    bool HasError() const { return m_error != NoError; }
    // The page writer clears the flag before it starts generating.
    void ClearErrorFlag() { m_error = NoError; }

    // The text of an error code ("" for NoError and unknown codes).
    static const char* ErrorText(int error);

private:
    class Evaluator;
    friend class Evaluator;

    using Table = std::array<VariableSlot, SlotCount>;

    // Sets the flag and shows the message, unless an error was already reported in
    // this call.
    void Report(Error error);
    void BuildFunctionTable();
    static bool ValidPlace(int index, int table);

    MessagePort* m_messages = nullptr;
    std::vector<FunctionEntry> m_functions;
    std::array<Table, TableCount> m_tables;
    int m_error = NoError;
};

}  // namespace tesk

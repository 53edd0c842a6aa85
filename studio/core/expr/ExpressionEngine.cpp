/*
 * Turns expression text into a compact coded form, evaluates it, and holds the variable tables and
 * the function list used while coding. Convert skips white space and hands each token to
 * codeOperator, codeString or codeWord, which append codes and move a shared position forward.
 * Evaluate can convert first, then passes the coded text to an Evaluator. Variables live in fixed
 * tables of slots and are looked up by name ignoring case. Report keeps only the first error since
 * Convert or Evaluate last reset m_error, and shows it through the message port when there is one.
 */
#include "studio/core/expr/ExpressionEngine.h"

#include "studio/core/expr/ExpressionEvaluator.h"
#include "studio/core/expr/ExpressionFunctions.h"
#include "studio/core/expr/ExpressionValue.h"
#include "studio/core/ports/MessagePort.h"

#include <cmath>
#include <cstdio>
#include <string_view>

namespace tesk {

namespace {

// These tests look only at ASCII, so a name is judged the same under every locale. lowered folds
// only A to Z.
bool isAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isAsciiDigit(char c)
{
    return c >= '0' && c <= '9';
}

char lowered(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool sameNameIgnoringCase(const std::string& a, const std::string& b)
{
    // Different lengths fail at once. Otherwise "mouseX" and "MOUSEX" match.
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lowered(a[i]) != lowered(b[i]))
            return false;
    }
    return true;
}

// The C white-space characters, whatever the locale.
bool isWhiteSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool isOperatorCharacter(char c)
{
    // These characters end a word in codeWord and start an operator token in Convert. A double
    // quote is not among them, so a quote inside a word stays part of that word.
    switch (c) {
    case '&': case '|': case '<': case '>': case '!': case '=': case '+': case '-':
    case '*': case '/': case '%': case '^': case '(': case ')': case ',':
        return true;
    default:
        return false;
    }
}

// Texts reach the engine from C strings (dialogs, plug-ins): they end at a NUL.
std::string_view untilNul(const std::string& text)
{
    // When there is no NUL, find gives npos and substr keeps the whole text.
    const std::size_t end = text.find('\0');
    return std::string_view(text).substr(0, end);
}

char tableLetter(int table)
{
    // Table 0 gives 'e' and table 2 gives 'g'.
    return static_cast<char>('e' + table);
}

// Added to a slot index to make one character: index 3 becomes the character with code 38.
constexpr char kIndexBase = 35;

// The code of the operator at position; two-character operators take both.
ExpressionEngine::Error codeOperator(std::string_view text, std::size_t& position, std::string& coded)
{
    const char c = text[position];
    // Both lookaheads check the size first, so an operator at the end reads nothing past the text.
    const bool equalFollows = position + 1 < text.size() && text[position + 1] == '=';
    const bool doubled = position + 1 < text.size() && text[position + 1] == c;
    char code = 0;
    switch (c) {
    // The language has only && and ||: a single & or | is refused.
    case '&': code = doubled ? '#' : 0; break;
    case '|': code = doubled ? '$' : 0; break;
    case '!': code = equalFollows ? '&' : '0'; break;
    case '<': code = equalFollows ? ')' : '\''; break;
    case '>': code = equalFollows ? '*' : '('; break;
    case '=': code = '%'; break;  // "==" is two equality codes
    case '+': code = '+'; break;
    case '-': code = ','; break;
    case '*': code = '-'; break;
    case '/': code = '.'; break;
    case '%': code = '/'; break;
    case '^': code = '1'; break;
    case '(': code = '2'; break;
    case ')': code = '3'; break;
    case ',': code = 'd'; break;
    default: break;
    }
    // Only a lone & or | leaves the code at zero.
    if (code == 0)
        return ExpressionEngine::Syntax;
    // "<=" moves the position by two and appends one code; "<" moves it by one. "==" never comes
    // here as one token, since '=' always moves by one.
    const bool twoCharacters = c == '&' || c == '|' || ((c == '!' || c == '<' || c == '>') && equalFollows);
    position += twoCharacters ? 2 : 1;
    coded += code;
    return ExpressionEngine::NoError;
}

// A string constant from the opening double quote at position: "\"" inside it is
// a double quote, written as two apostrophes.
ExpressionEngine::Error codeString(std::string_view text, std::size_t& position, std::string& coded)
{
    // Both quotes become '_', the same marks that wrap number constants. For example, the quoted
    // text a\"b is coded as _a''b_.
    ++position;
    coded += '_';
    while (position < text.size()) {
        const char c = text[position];
        // A backslash that is not followed by a quote is copied as it is.
        if (c == '\\' && position + 1 < text.size() && text[position + 1] == '"') {
            coded += "''";
            position += 2;
        } else if (c == '"') {
            ++position;
            coded += '_';
            return ExpressionEngine::NoError;
        } else {
            coded += c;
            ++position;
        }
    }
    // The text ended before a closing quote.
    return ExpressionEngine::MissingQuote;
}

// A word: up to an operator character, a space or a tab. Numbers are copied as
// constants, function names become their code, variables their table letter and
// index character.
ExpressionEngine::Error codeWord(const ExpressionEngine& engine, std::string_view text, std::size_t& position,
                                 std::string& coded)
{
    std::size_t end = position;
    // Only a space or a tab ends a word. Other white space, such as a newline, stays inside the
    // word.
    while (end < text.size() && !isOperatorCharacter(text[end]) && text[end] != ' ' && text[end] != '\t')
        ++end;
    const std::string word(text.substr(position, end - position));
    position = end;

    // Numbers are tried first, so a word that reads as a number is never looked up as a function
    // or a variable.
    if (exprvalue::readsAsInteger(word) || exprvalue::readsAsFloat(word)) {
        coded += '_';
        coded += word;
        coded += '_';
        return ExpressionEngine::NoError;
    }
    // Functions come before variables, so a word equal to a function name is always coded as that
    // function. Function names match case exactly; variable names ignore case.
    if (const FunctionEntry* function = engine.FindFunction(word)) {
        coded += function->code;
        return ExpressionEngine::NoError;
    }
    int table = 0;
    int index = 0;
    // A word that is no number, no function and no variable is a Syntax error.
    if (engine.FindVariable(word, &table, &index) == nullptr)
        return ExpressionEngine::Syntax;
    coded += tableLetter(table);
    coded += static_cast<char>(index + kIndexBase);
    return ExpressionEngine::NoError;
}

}  // namespace

ExpressionEngine::ExpressionEngine(MessagePort* messages) : m_messages(messages)
{
    BuildFunctionTable();
}

// m_functions is filled only here, once, so the pointers that FindFunction returns into it keep
// pointing at the same entries.
void ExpressionEngine::BuildFunctionTable()
{
    int count = 0;
    const exprfn::Definition* definitions = exprfn::definitions(&count);
    m_functions.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const exprfn::Definition& definition = definitions[i];
        m_functions.push_back({definition.name, definition.help, definition.category, definition.code});
    }
}

// A linear search that compares names with exact case.
const FunctionEntry* ExpressionEngine::FindFunction(const std::string& name) const
{
    for (const FunctionEntry& entry : m_functions) {
        if (entry.name == name)
            return &entry;
    }
    return nullptr;
}

// ---- Variable tables ---------------------------------------------------------------

bool ExpressionEngine::IsValidName(const std::string& name)
{
    // "_x1" is valid, while "1x" and "a-b" are not.
    if (name.empty())
        return false;
    if (!isAsciiLetter(name[0]) && name[0] != '_')
        return false;
    for (char c : name) {
        if (!isAsciiLetter(c) && !isAsciiDigit(c) && c != '_')
            return false;
    }
    return true;
}

bool ExpressionEngine::ValidPlace(int index, int table)
{
    return table >= 0 && table < TableCount && index >= 0 && index < SlotCount;
}

VariableSlot* ExpressionEngine::AddVariable(const std::string& name, const std::string& help, int table,
                                            std::uint8_t category, int index, const std::string& value,
                                            int lock)
{
    // The duplicate check uses FindVariable, so it ignores case and covers every table: "Timer" is
    // refused once "timer" exists.
    if (!IsValidName(name) || FindVariable(name) != nullptr)
        return nullptr;
    if (table < 0 || table >= TableCount || category == VariableSlot::Free)
        return nullptr;

    Table& slots = m_tables[static_cast<std::size_t>(table)];
    VariableSlot* slot = nullptr;
    // In the user table the caller passes -1 and gets the first free slot. Every other table needs
    // an exact index that is in range and free.
    if (table == UserTable) {
        if (index != -1)
            return nullptr;
        for (VariableSlot& candidate : slots) {
            if (candidate.isFree()) {
                slot = &candidate;
                break;
            }
        }
    } else if (ValidPlace(index, table) && slots[static_cast<std::size_t>(index)].isFree()) {
        slot = &slots[static_cast<std::size_t>(index)];
    }
    if (slot == nullptr)
        return nullptr;

    slot->name = name;
    slot->help = help;
    slot->value = value;
    slot->lock = lock;
    slot->category = category;
    return slot;
}

bool ExpressionEngine::RemoveVariable(const std::string& name)
{
    VariableSlot* slot = FindVariable(name);
    if (slot == nullptr)
        return false;
    *slot = VariableSlot();
    return true;
}

const VariableSlot* ExpressionEngine::FindVariable(const std::string& name, int* table, int* index) const
{
    // Searches index by index and, at each index, the highest table first. The table and index are
    // written only when their pointers are given.
    for (int i = 0; i < SlotCount; ++i) {
        for (int t = TableCount - 1; t >= 0; --t) {
            const VariableSlot& slot = m_tables[static_cast<std::size_t>(t)][static_cast<std::size_t>(i)];
            if (!slot.isFree() && sameNameIgnoringCase(slot.name, name)) {
                if (table != nullptr)
                    *table = t;
                if (index != nullptr)
                    *index = i;
                return &slot;
            }
        }
    }
    return nullptr;
}

VariableSlot* ExpressionEngine::FindVariable(const std::string& name, int* table, int* index)
{
    // Uses the const search, so both overloads find the same slot.
    return const_cast<VariableSlot*>(static_cast<const ExpressionEngine*>(this)->FindVariable(name, table, index));
}

const VariableSlot* ExpressionEngine::Variable(int index, int table) const
{
    if (!ValidPlace(index, table))
        return nullptr;
    const VariableSlot& slot = m_tables[static_cast<std::size_t>(table)][static_cast<std::size_t>(index)];
    // A free slot counts as no variable.
    return slot.isFree() ? nullptr : &slot;
}

VariableSlot* ExpressionEngine::Variable(int index, int table)
{
    return const_cast<VariableSlot*>(static_cast<const ExpressionEngine*>(this)->Variable(index, table));
}

int ExpressionEngine::UsedSlotCount(int table) const
{
    if (table < 0 || table >= TableCount)
        return 0;
    int used = 0;
    for (const VariableSlot& slot : m_tables[static_cast<std::size_t>(table)]) {
        if (!slot.isFree())
            ++used;
    }
    return used;
}

bool ExpressionEngine::SetVariableValue(int index, const std::string& text, int table)
{
    VariableSlot* slot = Variable(index, table);
    // Writes to a missing slot or a locked one (nonzero lock) are refused. Values are stored as
    // text.
    if (slot == nullptr || slot->lock != 0)
        return false;
    slot->value = text;
    return true;
}

bool ExpressionEngine::SetVariableValue(int index, int value, int table)
{
    char text[16];
    // The number is written as decimal text and goes through the text overload, so the lock check
    // applies to it as well.
    std::snprintf(text, sizeof text, "%i", value);
    return SetVariableValue(index, std::string(text), table);
}

void ExpressionEngine::AddSystemVariables()
{
    struct System {
        const char* name;
        int index;
        std::uint8_t category;
        const char* help;
    };
    static const System systemVariables[] = {
        {"timer", 0, VariableSlot::Miscellaneous,
         "Description:\r\nSet when a Timer event has executed. You may use this variable to determine "
         "which timer has elapsed."},
        {"mouseX", 1, VariableSlot::Miscellaneous,
         "Description:\r\nSet before any mouse events are called. You may use this variable to determine "
         "the x position of the mouse when a mouse event occurred."},
        {"mouseY", 2, VariableSlot::Miscellaneous,
         "Description:\r\nSet before any mouse events are called. You may use this variable to determine "
         "the y position of the mouse when a mouse event occurred."},
        {"key", 3, VariableSlot::Miscellaneous,
         "Description:\r\nSet before a Key event is executed. You may use this variable to determine what "
         "key was pressed by the user. The key holds an ASCII representation of the key."},
        {"event", 4, VariableSlot::Miscellaneous,
         "Description:\r\nSet before a User Event is called. You may use this variable to determine the "
         "user event number of the event that has been called."},
        {"mouseButton", 5, VariableSlot::Miscellaneous,
         "Description:\r\nSet before any mouse events are called. You may use this variable to determine "
         "the which of the mouse buttons were clicked. Note that there can be different buttons depending "
         "on the platform. When mouseButton is 0, the left most mouse button was pressed, 1 when the middle "
         "button was pressed and 2 when the right most button was pressed."},
    };
    // Each system variable takes a fixed index in SystemTable and starts at "0". AddVariable's
    // result is ignored, so an index that is already taken skips that variable without a word.
    for (const System& variable : systemVariables)
        AddVariable(variable.name, variable.help, SystemTable, variable.category, variable.index, "0");

    // acos(-1) gives pi in double precision. Its text is made inside the same locale scope that
    // Convert and Evaluate open.
    exprvalue::CLocaleScope locale;
    AddVariable("PI", "Description:\r\nThe value of PI.", SystemTable, VariableSlot::Constant, 40,
                exprvalue::formatFloat(std::acos(-1.0)));
}

// ---- Conversion, checking and evaluation -----------------------------------------------

bool ExpressionEngine::Convert(const std::string& source, std::string& coded)
{
    exprvalue::CLocaleScope locale;
    // Resetting m_error lets Report show the first error of this text. Clearing coded makes the
    // output hold only this text's code.
    m_error = NoError;
    coded.clear();

    // Text after the first NUL is ignored.
    const std::string_view text = untilNul(source);
    std::size_t position = 0;
    while (true) {
        while (position < text.size() && isWhiteSpace(text[position]))
            ++position;
        if (position >= text.size())
            break;
        Error error = NoError;
        if (isOperatorCharacter(text[position]))
            error = codeOperator(text, position, coded);
        else if (text[position] == '"')
            error = codeString(text, position, coded);
        else
            error = codeWord(*this, text, position, coded);
        // The first failing token ends the conversion, and coded is cleared so no partial code is
        // returned.
        if (error != NoError) {
            Report(error);
            coded.clear();
            return false;
        }
    }
    return true;
}

bool ExpressionEngine::Evaluate(const std::string& text, bool convertFirst, std::string& value)
{
    exprvalue::CLocaleScope locale;
    m_error = NoError;
    value.clear();

    std::string converted;
    // When convertFirst is false, the text is taken as already coded.
    if (convertFirst && !Convert(text, converted))
        return false;

    // converted is declared before the evaluator, so the view into it stays valid for the whole
    // run.
    Evaluator evaluator(*this, convertFirst ? std::string_view(converted) : untilNul(text));
    value = evaluator.run();
    // The result counts only when no error was recorded since the reset at the top.
    return m_error == NoError;
}

bool ExpressionEngine::Check(const std::string& source)
{
    std::string value;
    // Only success matters here; the value is thrown away.
    return Evaluate(source, true, value) && !HasError();
}

std::string ExpressionEngine::ExpandEmbedded(const std::string& text)
{
    // With no brace the text is returned unchanged, backslashes included.
    if (text.find('{') == std::string::npos)
        return text;

    // "\{" and "\}" give the brace alone; any other backslash stays.
    auto takeCharacter = [&text](std::size_t& i, std::string& out) {
        // "\{" gives "{" and "\}" gives "}".
        if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == '{' || text[i + 1] == '}')) {
            out += text[i + 1];
            i += 2;
        } else {
            out += text[i];
            ++i;
        }
    };

    std::string expanded;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '{') {
            takeCharacter(i, expanded);
            continue;
        }
        // For example, "Score {s}" becomes "Score " followed by the value of s. With no closing
        // brace, the rest of the text is the expression. A '{' inside braces belongs to the
        // expression.
        ++i;
        std::string expression;
        while (i < text.size() && text[i] != '}')
            takeCharacter(i, expression);
        if (i < text.size())
            ++i;  // the closing brace
        std::string value;
        // A segment that fails adds nothing. Each Evaluate resets m_error, so a failure does not
        // stop later segments, and each one can warn again.
        if (Evaluate(expression, true, value))
            expanded += value;
    }
    return expanded;
}

// ---- Errors ------------------------------------------------------------------------------

const char* ExpressionEngine::ErrorText(int error)
{
    switch (error) {
    case Syntax: return exprtext::SyntaxError;
    case MissingQuote: return exprtext::MissingQuote;
    case LeftBracket: return exprtext::LeftBracketExpected;
    case RightBracket: return exprtext::RightBracketExpected;
    case Comma: return exprtext::CommaExpected;
    case IllegalType: return exprtext::IllegalType;
    // Unknown numbers, NoError among them, give the empty text.
    default: return "";
    }
}

void ExpressionEngine::Report(Error error)
{
    // Only the first error since the reset is kept; later ones neither replace it nor show a
    // second warning.
    if (m_error != NoError)
        return;
    m_error = error;
    // Without a port the error is only recorded.
    if (m_messages != nullptr)
        m_messages->showWarning(ErrorText(error));
}

}  // namespace tesk

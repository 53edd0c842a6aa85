#pragma once

namespace tesk {

// Action type codes. Codes 2 to 12 are the studio's built-in actions for every
// object; any other code belongs to the plug-in of the action's owner. A code is
// stored as 16 bits (the start action's -1 as 0xFFFF).
namespace ActionType {
constexpr int Start = -1;
constexpr int Condition = 2;
constexpr int Internet = 3;
constexpr int Timer = 4;
constexpr int Assign = 5;
constexpr int Pause = 6;
constexpr int Event = 7;
constexpr int Audio = 8;
constexpr int Output = 9;
constexpr int Visible = 10;
constexpr int Stop = 11;
constexpr int Cursor = 12;
constexpr int FirstBuiltIn = Condition;
constexpr int LastBuiltIn = Cursor;
constexpr int FirstPlugin = 20;
// Passed to AppendWizardAction to clear an event without appending anything.
constexpr int None = -100;

constexpr bool isBuiltIn(int code)
{
    return code >= FirstBuiltIn && code <= LastBuiltIn;
}
}  // namespace ActionType

}  // namespace tesk

/*
 * Tests the engine's variable tables and its function list. Each table has SlotCount slots, and
 * the system variables sit in fixed slots of the system table while user variables take the first
 * free slot. Names follow an identifier rule and must be unique regardless of case, and a locked
 * slot refuses new values. FindVariable's search order and the fixed order of the 26 functions are
 * pinned down as well.
 */
#include "studio/core/expr/ExpressionEngine.h"

#include <gtest/gtest.h>

#include <string>

namespace tesk::test {
namespace {

constexpr int kUser = ExpressionEngine::UserTable;
constexpr int kSystem = ExpressionEngine::SystemTable;

VariableSlot* addUser(ExpressionEngine& engine, const std::string& name)
{
    // Index -1 lets the engine choose the first free user slot; the help is "help" and the value
    // "0".
    return engine.AddVariable(name, "help", kUser, VariableSlot::User, -1, "0");
}

TEST(VariableTableTest, SystemVariablesTakeTheirFixedSlots)
{
    ExpressionEngine engine;
    engine.AddSystemVariables();
    // Slots 0 to 5 hold these names in this order; PI sits apart in slot 40, so seven slots are
    // used.
    const char* names[] = {"timer", "mouseX", "mouseY", "key", "event", "mouseButton"};
    for (int i = 0; i < 6; ++i) {
        const VariableSlot* slot = engine.Variable(i, kSystem);
        ASSERT_NE(slot, nullptr) << i;
        EXPECT_EQ(slot->name, names[i]);
        EXPECT_EQ(slot->value, "0");
        EXPECT_EQ(slot->category, VariableSlot::Miscellaneous);
        EXPECT_EQ(slot->lock, 0);
        EXPECT_EQ(slot->help.rfind("Description:\r\n", 0), 0u) << slot->help;
    }
    const VariableSlot* pi = engine.Variable(40, kSystem);
    ASSERT_NE(pi, nullptr);
    EXPECT_EQ(pi->name, "PI");
    EXPECT_EQ(pi->value, "3.141593");
    EXPECT_EQ(pi->category, VariableSlot::Constant);
    EXPECT_EQ(pi->help, "Description:\r\nThe value of PI.");
    EXPECT_EQ(engine.UsedSlotCount(kSystem), 7);
    EXPECT_EQ(engine.UsedSlotCount(kUser), 0);
    // Table 1 exists but stays empty after AddSystemVariables.
    EXPECT_EQ(engine.UsedSlotCount(1), 0);
}

TEST(VariableTableTest, NameRule)
{
    // A name starts with a letter or an underscore and goes on with letters, digits and
    // underscores only.
    const char* valid[] = {"a", "_", "_x1", "MyVariable1", "Z9_"};
    for (const char* name : valid)
        EXPECT_TRUE(ExpressionEngine::IsValidName(name)) << name;
    // A byte above 127, such as \xe4, is refused wherever it appears, as are punctuation and
    // spaces.
    const char* invalid[] = {"", "1a", "a-b", "a b", "a.b", "\xe4", "a\xe4", "x$"};
    for (const char* name : invalid)
        EXPECT_FALSE(ExpressionEngine::IsValidName(name)) << name;
    // The length-3 string keeps the embedded NUL, so the check sees the whole name rather than
    // stopping at "a".
    EXPECT_FALSE(ExpressionEngine::IsValidName(std::string("a\0b", 3)));
}

TEST(VariableTableTest, UserTableTakesTheFirstFreeSlot)
{
    ExpressionEngine engine;
    VariableSlot* a = addUser(engine, "a");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a, engine.Variable(0, kUser));
    EXPECT_EQ(a->name, "a");
    EXPECT_EQ(a->help, "help");
    EXPECT_EQ(a->category, VariableSlot::User);
    for (const char* name : {"b", "c"}) {
        const VariableSlot* added = addUser(engine, name);
        ASSERT_NE(added, nullptr);
        EXPECT_EQ(added->name, name);
    }
    EXPECT_EQ(engine.Variable(2, kUser)->name, "c");

    // Removal matches names regardless of case; it empties slot 1 and leaves the other slots where
    // they are.
    EXPECT_TRUE(engine.RemoveVariable("B"));
    EXPECT_EQ(engine.Variable(1, kUser), nullptr);
    EXPECT_EQ(engine.UsedSlotCount(kUser), 2);
    // The freed slot 1 is now the first free one, so d lands there rather than after c.
    ASSERT_NE(addUser(engine, "d"), nullptr);
    EXPECT_EQ(engine.Variable(1, kUser)->name, "d");
    // b is already gone, so the second removal reports failure.
    EXPECT_FALSE(engine.RemoveVariable("b"));
}

TEST(VariableTableTest, UserTableHoldsEightyEightVariables)
{
    ExpressionEngine engine;
    for (int i = 0; i < ExpressionEngine::SlotCount; ++i)
        ASSERT_NE(addUser(engine, "v" + std::to_string(i)), nullptr) << i;
    EXPECT_EQ(engine.UsedSlotCount(kUser), 88);
    // With all 88 user slots taken, a further add returns null and leaves no trace.
    EXPECT_EQ(addUser(engine, "oneMore"), nullptr);
    EXPECT_EQ(engine.FindVariable("oneMore"), nullptr);
}

TEST(VariableTableTest, RefusedAdditions)
{
    ExpressionEngine engine;
    engine.AddSystemVariables();
    ASSERT_NE(addUser(engine, "score"), nullptr);

    struct Refused {
        const char* why;
        std::string name;
        int table;
        std::uint8_t category;
        int index;
    };
    // Together these cases set the rules. The user table picks its own slot and rejects an
    // explicit index, while the system table needs an explicit free index below 88. Unknown table
    // numbers and the Free category are refused, and a name may not match any existing name in any
    // table, regardless of case.
    const Refused cases[] = {
        {"invalid name", "2x", kUser, VariableSlot::User, -1},
        {"same name, other case", "SCORE", kUser, VariableSlot::User, -1},
        {"name of a system variable", "Timer", kUser, VariableSlot::User, -1},
        {"user table with an index", "fresh", kUser, VariableSlot::User, 3},
        {"system table without index", "fresh", kSystem, VariableSlot::Constant, -1},
        {"occupied system slot", "fresh", kSystem, VariableSlot::Constant, 40},
        {"index past the table", "fresh", kSystem, VariableSlot::Constant, 88},
        {"negative index", "fresh", 1, VariableSlot::User, -2},
        {"unknown table", "fresh", 3, VariableSlot::User, 0},
        {"negative table", "fresh", -1, VariableSlot::User, -1},
        {"free category", "fresh", kUser, VariableSlot::Free, -1},
    };
    for (const Refused& c : cases)
        EXPECT_EQ(engine.AddVariable(c.name, "", c.table, c.category, c.index, "0"), nullptr) << c.why;
    // No refused call changed any table.
    EXPECT_EQ(engine.UsedSlotCount(kUser), 1);
    EXPECT_EQ(engine.UsedSlotCount(1), 0);
    EXPECT_EQ(engine.UsedSlotCount(kSystem), 7);

    // An explicit index in table 1 is honoured, here its last slot, 87.
    VariableSlot* placed = engine.AddVariable("fresh", "", 1, VariableSlot::User, 87, "x");
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed, engine.Variable(87, 1));
}

TEST(VariableTableTest, FindVariableIgnoresCaseAndSearchesByIndexThenTable)
{
    ExpressionEngine engine;
    engine.AddSystemVariables();
    int table = -1;
    int index = -1;
    // The search ignores case and reports where it found the name through the two out-parameters.
    ASSERT_NE(engine.FindVariable("MOUSEy", &table, &index), nullptr);
    EXPECT_EQ(table, kSystem);
    EXPECT_EQ(index, 2);

    // Renaming in place (as plug-ins may) can duplicate a name; the search order
    // decides which one is found: lower index first, then table 2, 1, 0.
    for (int i = 0; i < 4; ++i)
        addUser(engine, "u" + std::to_string(i));
    // User slot 3 and system slot 3 now both match "key"; at the same index the system table is
    // searched first.
    engine.Variable(3, kUser)->name = "Key";  // same index as the system "key"
    ASSERT_NE(engine.FindVariable("key", &table, &index), nullptr);
    EXPECT_EQ(table, kSystem);
    EXPECT_EQ(index, 3);

    // A match at index 1 beats the system's event at index 4, because a lower index wins before
    // the table order counts.
    engine.Variable(1, kUser)->name = "event";  // lower index than the system "event"
    ASSERT_NE(engine.FindVariable("EVENT", &table, &index), nullptr);
    EXPECT_EQ(table, kUser);
    EXPECT_EQ(index, 1);

    EXPECT_EQ(engine.FindVariable("nothing"), nullptr);
    EXPECT_EQ(engine.FindVariable(""), nullptr);
}

TEST(VariableTableTest, VariableByIndexOutOfRangeIsNull)
{
    ExpressionEngine engine;
    engine.AddSystemVariables();
    EXPECT_EQ(engine.Variable(-1, kSystem), nullptr);
    EXPECT_EQ(engine.Variable(88, kSystem), nullptr);
    EXPECT_EQ(engine.Variable(0, 3), nullptr);
    EXPECT_EQ(engine.Variable(0, -1), nullptr);
    // Slot 6 lies between the system variables and PI and is free, so it reads as null, just like
    // an index out of range.
    EXPECT_EQ(engine.Variable(6, kSystem), nullptr);  // free
}

TEST(VariableTableTest, SetVariableValueHonoursTheLock)
{
    ExpressionEngine engine;
    ASSERT_NE(engine.AddVariable("open", "", kUser, VariableSlot::User, -1, "1"), nullptr);
    // The extra last argument sets the slot's lock; 1 makes locked refuse every later change.
    ASSERT_NE(engine.AddVariable("locked", "", kUser, VariableSlot::User, -1, "1", 1), nullptr);

    EXPECT_TRUE(engine.SetVariableValue(0, "text", kUser));
    EXPECT_EQ(engine.Variable(0, kUser)->value, "text");
    // The integer overload stores the number as text, so -7 reads back as "-7".
    EXPECT_TRUE(engine.SetVariableValue(0, -7, kUser));
    EXPECT_EQ(engine.Variable(0, kUser)->value, "-7");

    EXPECT_FALSE(engine.SetVariableValue(1, "changed", kUser));
    EXPECT_FALSE(engine.SetVariableValue(1, 5, kUser));
    EXPECT_EQ(engine.Variable(1, kUser)->value, "1");

    // A free slot and an index past the table are both refused and create nothing.
    EXPECT_FALSE(engine.SetVariableValue(2, "free slot", kUser));
    EXPECT_FALSE(engine.SetVariableValue(88, "out of range", kUser));
    EXPECT_EQ(engine.Variable(2, kUser), nullptr);
}

TEST(FunctionTableTest, HoldsTheTwentySixFunctionsInOrder)
{
    struct Expected {
        const char* name;
        char code;
        std::uint8_t category;
    };
    const Expected expected[] = {
        {"abs", '<', 2}, {"rnd", '=', 2}, {"acos", '?', 2}, {"asin", '@', 2}, {"atan", 'A', 2},
        {"sin", 'B', 2}, {"ceil", 'C', 2}, {"cos", 'D', 2}, {"sqrt", 'E', 2}, {"floor", 'F', 2},
        {"log", 'G', 2}, {"tan", 'H', 2}, {"Date", 'J', 3}, {"Day", 'K', 3}, {"Month", 'L', 3},
        {"Year", 'M', 3}, {"Time", 'N', 3}, {"Hour", 'O', 3}, {"Minute", 'P', 3}, {"Second", 'Q', 3},
        {"Char", 'R', 4}, {"Token", 'S', 4}, {"Left", 'T', 4}, {"Right", 'U', 4}, {"Mid", 'V', 4},
        {"Len", 'W', 4},
    };
    const ExpressionEngine engine;
    const std::vector<FunctionEntry>& functions = engine.Functions();
    ASSERT_EQ(functions.size(), std::size(expected));
    for (std::size_t i = 0; i < functions.size(); ++i) {
        EXPECT_EQ(functions[i].name, expected[i].name);
        EXPECT_EQ(functions[i].code, expected[i].code) << expected[i].name;
        EXPECT_EQ(functions[i].category, expected[i].category) << expected[i].name;
        // The help names the call form first.
        EXPECT_EQ(functions[i].help.rfind(functions[i].name + "(", 0), 0u) << functions[i].help;
        // FindFunction returns the address of the entry inside Functions() itself.
        EXPECT_EQ(engine.FindFunction(expected[i].name), &functions[i]);
    }
    // Unlike variable lookup, function lookup is case-sensitive: Abs is not found.
    EXPECT_EQ(engine.FindFunction("Abs"), nullptr);
    EXPECT_EQ(engine.FindFunction(""), nullptr);
}

}  // namespace
}  // namespace tesk::test

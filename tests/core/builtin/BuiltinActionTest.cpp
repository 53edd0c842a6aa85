// Page records and descriptions of the built-in actions, written out by hand.
#include "studio/core/actions/ActionTypes.h"
#include "studio/core/actions/builtin/AssignAction.h"
#include "studio/core/actions/builtin/AudioAction.h"
#include "studio/core/actions/builtin/CursorAction.h"
#include "studio/core/actions/builtin/EventAction.h"
#include "studio/core/actions/builtin/InternetAction.h"
#include "studio/core/actions/builtin/OutputAction.h"
#include "studio/core/actions/builtin/PauseAction.h"
#include "studio/core/actions/builtin/StopAction.h"
#include "studio/core/actions/builtin/TimerAction.h"
#include "studio/core/actions/builtin/VisibleAction.h"
#include "tests/support/TestPluginProject.h"

#include <functional>
#include <limits>

namespace tesk::test {
namespace {

using BuiltinActionTest = TestPluginProject;

// One built-in action: make adds it to the fixture's graph and configures it; record is its
// expected GenerateText and description its expected Describe.
struct Case {
    const char* name;
    std::function<Action&(BuiltinActionTest&)> make;
    const char* record;
    const char* description;
};

// A file may store any reference count; the largest int does not overflow when
// the next action is added (found by fuzzing the command line).
TEST_F(BuiltinActionTest, ALargestStoredReferenceCountDoesNotOverflow)
{
    const int largest = std::numeric_limits<int>::max();
    main().setReferenceCount(largest);
    add(ActionType::Stop);
    // Adding an action to an owner already at the largest count leaves the count there instead of
    // wrapping negative; removing one then lowers it by one.
    EXPECT_EQ(main().referenceCount(), largest);
    graph().RemoveAction(graph().at(1));
    EXPECT_EQ(main().referenceCount(), largest - 1);
}

TEST_F(BuiltinActionTest, RecordsAndDescriptions)
{
    const Case cases[] = {
        {"internet", [](auto& f) -> Action& {
             auto& a = f.template add<InternetAction>(ActionType::Internet);
             // The bar in the URL is escaped in the record but kept as typed in the description.
             a.setUrl("http://a.example/x|y");
             a.setTargetFrame("_top");
             return a;
         }, "&http://a.example/x\\|y~_top|", "http://a.example/x|y"},
        {"internet unset", [](auto& f) -> Action& { return f.template add<InternetAction>(ActionType::Internet); },
         "&~_self|", "URL not set"},
        {"timer 3 for 655 tenths", [](auto& f) -> Action& {
             auto& a = f.template add<TimerAction>(ActionType::Timer);
             a.setTimerId(3);
             // Durations are tenths of a second, written as milliseconds: 655 tenths gives 65500
             // and reads 01:05.5 as minutes, seconds and tenths.
             a.setDuration(655);
             return a;
         }, "'3~65500|", "Timer 3 set for 01:05.5"},
        {"pause 2.5 s", [](auto& f) -> Action& {
             auto& a = f.template add<PauseAction>(ActionType::Pause);
             // 25 tenths becomes 2500 ms, shown as 00:02.5.
             a.setDuration(25);
             return a;
         }, ")2500|", "Pause for 00:02.5"},
        {"pause 0", [](auto& f) -> Action& { return f.template add<PauseAction>(ActionType::Pause); }, ")0|",
         "Pause for 00:00.0"},
        {"internal event", [](auto& f) -> Action& {
             auto& a = f.template add<EventAction>(ActionType::Event);
             a.setInternalEvent(3);
             return a;
         }, "*3|", "Execute event \"MouseDown\""},
        {"plug-in event", [](auto& f) -> Action& {
             auto& a = f.template add<EventAction>(ActionType::Event);
             // The test plug-in names number 14 as PathEnd.
             a.setInternalEvent(14);
             return a;
         }, "*14|", "Execute event \"PathEnd\""},
        {"negative event number of a damaged file", [](auto& f) -> Action& {
             auto& a = f.template add<EventAction>(ActionType::Event);
             // A negative number names no event, so the description quotes an empty name while the
             // record keeps -3.
             a.setEventNumber(-3);
             return a;
         }, "*-3|", "Execute event \"\""},
        {"user event 1 of 15 events", [](auto& f) -> Action& {
             auto& a = f.template add<EventAction>(ActionType::Event);
             // User events are numbered after the object's 15 events: id 1 becomes 15, and id 93
             // becomes 15 + 93 - 1 = 107.
             a.setUserEvent(1);
             return a;
         }, "*15|", "Execute user event 1"},
        {"user event 93", [](auto& f) -> Action& {
             auto& a = f.template add<EventAction>(ActionType::Event);
             a.setUserEvent(93);
             return a;
         }, "*107|", "Execute user event 93"},
        {"output to the status line", [](auto& f) -> Action& {
             auto& a = f.template add<OutputAction>(ActionType::Output);
             a.setText("Hi");
             return a;
         }, ",0~Hi|", "Output \"Hi\" to the status line"},
        {"output with quotes to a popup", [](auto& f) -> Action& {
             auto& a = f.template add<OutputAction>(ActionType::Output);
             a.setDestination(OutputAction::PopupBox);
             // Double quotes in the text become two single quotes in the record; the description
             // keeps them as typed.
             a.setText("say \"hi\"");
             return a;
         }, ",2~say ''hi''|", "Output \"say \"hi\"\" to a popup box"},
        {"output with an embedded expression to the console", [](auto& f) -> Action& {
             auto& a = f.template add<OutputAction>(ActionType::Output);
             a.setDestination(OutputAction::Console);
             // The braced expression is converted to its coded form, and the trailing ~ is escaped
             // so it is not read as a separator.
             a.setText("n={1 + 1}~");
             return a;
         }, ",1~n={_1_+_1_}\\~|", "Output \"n={1 + 1}~\" to the console"},
        {"hide", [](auto& f) -> Action& {
             auto& a = f.template add<VisibleAction>(ActionType::Visible);
             // 0 hides; a new visible action defaults to 1 and shows.
             a.setVisible(0);
             return a;
         }, "-0|", "Hide Anim"},
        {"show by default", [](auto& f) -> Action& { return f.template add<VisibleAction>(ActionType::Visible); },
         "-1|", "Show Anim"},
        {"stop", [](auto& f) -> Action& { return f.template add<StopAction>(ActionType::Stop); }, ".|",
         "Stop Activity"},
        {"cursor 13", [](auto& f) -> Action& {
             auto& a = f.template add<CursorAction>(ActionType::Cursor);
             a.setCursor(13);
             return a;
         }, "/13|", "Set cursor to: Move"},
        {"cursor 20", [](auto& f) -> Action& {
             auto& a = f.template add<CursorAction>(ActionType::Cursor);
             // Describe gives Not Set for 20, while the record still writes the number.
             a.setCursor(20);
             return a;
         }, "/20|", "Set cursor to: Not Set"},
        {"default cursor", [](auto& f) -> Action& { return f.template add<CursorAction>(ActionType::Cursor); }, "/0|",
         "Set cursor to: Default"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Action& action = c.make(*this);
        // Each case builds a fresh action through make, so no setting carries over from an earlier
        // case.
        EXPECT_EQ(action.GenerateText(), c.record);
        EXPECT_EQ(action.Describe(), c.description);
    }
    // Every embedded expression above converts, so no message may appear.
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(BuiltinActionTest, AssignRecordsByTableAndSource)
{
    addUserVariable("a");
    addUserVariable("b");
    addUserVariable("c");
    auto& fromExpression = add<AssignAction>(ActionType::Assign);
    fromExpression.setVariable("c");
    fromExpression.setExpression("1 + 1");
    // The record carries fields for the variable and the source, then the converted expression,
    // while Describe keeps the expression as typed.
    EXPECT_EQ(fromExpression.GenerateText(), "(0~2~_1_+_1_|");
    EXPECT_EQ(fromExpression.Describe(), "c := 1 + 1");

    auto& fromUrl = add<AssignAction>(ActionType::Assign);
    fromUrl.setVariable("B");  // variable names ignore case
    fromUrl.setSource(AssignAction::FromUrl);
    fromUrl.setUrl("http://x.example/v.txt");
    // Describe shows the name as it was set, B, not as it was added.
    EXPECT_EQ(fromUrl.GenerateText(), "(4~1~http://x.example/v.txt|");
    EXPECT_EQ(fromUrl.Describe(), "B from http://x.example/v.txt");

    auto& system = add<AssignAction>(ActionType::Assign);
    system.setVariable("mouseY");
    system.setExpression("mouseX * 2");
    // mouseY and mouseX are never added as user variables here, yet both convert, so the engine
    // already knows them.
    EXPECT_EQ(system.GenerateText(), "(2~2~g$-_2_|");
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(BuiltinActionTest, AssignDescriptionNeedsNameAndTheChosenSource)
{
    auto& assign = add<AssignAction>(ActionType::Assign);
    EXPECT_EQ(assign.Describe(), "Assignment not set");
    assign.setExpression("1");
    EXPECT_EQ(assign.Describe(), "Assignment not set");
    assign.setVariable("x");
    assign.setSource(AssignAction::FromUrl);
    // A description needs both a variable name and a value for the chosen source; with FromUrl the
    // expression set earlier does not count.
    EXPECT_EQ(assign.Describe(), "Assignment not set");
}

TEST_F(BuiltinActionTest, AssignToAVanishedVariableWritesNothingAndReportsSyntaxError)
{
    addUserVariable("gone");
    auto& assign = add<AssignAction>(ActionType::Assign);
    assign.setVariable("gone");
    assign.setExpression("1");
    // The variable disappears after being chosen, so at generation time its name no longer
    // resolves.
    main().engine().RemoveVariable("gone");

    EXPECT_EQ(assign.GenerateText(), "");
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"Syntax error."});
    // The failure also leaves the engine's error state set.
    EXPECT_TRUE(main().engine().HasError());
}

TEST_F(BuiltinActionTest, AssignWhoseExpressionFailsWritesNothing)
{
    addUserVariable("x");
    auto& assign = add<AssignAction>(ActionType::Assign);
    assign.setVariable("x");
    assign.setExpression("nosuchname + 1");
    // A failed expression conversion drops the whole record rather than writing part of it.
    EXPECT_EQ(assign.GenerateText(), "");
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"Syntax error."});
}

TEST_F(BuiltinActionTest, AudioWritesNothingUntilAResourcePassGivesItAnIndex)
{
    auto& play = add<AudioAction>(ActionType::Audio);
    play.setFile("/sounds/a.au");
    // Before prepareResources the action has no resource index, so nothing is written even though
    // its file is set.
    EXPECT_EQ(play.GenerateText(), "");
    EXPECT_EQ(play.Describe(), "Play \"/sounds/a.au\"");

    auto& loop = add<AudioAction>(ActionType::Audio);
    loop.setFile("/sounds/b.au");
    loop.setRepeat(1);
    auto& again = add<AudioAction>(ActionType::Audio);
    again.setFile("/sounds/a.au");
    again.setStop(AudioAction::Stop);
    auto& empty = add<AudioAction>(ActionType::Audio);

    main().prepareResources();
    // Each file is listed once, in the order first seen; a.au is shared by play and again.
    EXPECT_EQ(main().audioResources(), (std::vector<std::string>{"/sounds/a.au", "/sounds/b.au"}));
    // Records read stop flag, resource index and, when playing, the repeat setting: play gives 0,
    // 0, 0, loop gives 0, 1, 1, and again, which stops, leaves repeat out.
    EXPECT_EQ(play.GenerateText(), "+0~0~0|");
    EXPECT_EQ(loop.GenerateText(), "+0~1~1|");
    EXPECT_EQ(again.GenerateText(), "+1~0|");
    // An action without a file gets index -1 from the pass and writes nothing.
    EXPECT_EQ(empty.audioIndex(), -1);
    EXPECT_EQ(empty.GenerateText(), "");

    EXPECT_EQ(loop.Describe(), "Repeatedly play \"/sounds/b.au\" repeatedly");
    EXPECT_EQ(again.Describe(), "Stop playing \"/sounds/a.au\"");
    EXPECT_EQ(empty.Describe(), "Audio action not set");
}

TEST_F(BuiltinActionTest, AudioDescriptionShortensLongPaths)
{
    auto& play = add<AudioAction>(ActionType::Audio);
    play.setFile("/home/author/sounds/effects/bell.au");
    // The long path is cut to its last folder and file name behind "/.../".
    EXPECT_EQ(play.Describe(), "Play \"/.../effects/bell.au\"");
}

TEST_F(BuiltinActionTest, AudioRegistersRelativeFilesFromTheStudioFolder)
{
    auto& play = add<AudioAction>(ActionType::Audio);
    play.setFile("sounds/bell.au");
    main().prepareResources();
    // A relative name is joined to the studio folder before it is registered.
    EXPECT_EQ(main().audioResources(), std::vector<std::string>{std::string(TESK_TEST_STUDIO) + "sounds/bell.au"});
}

TEST_F(BuiltinActionTest, ActionsOfAnInsertedObjectCarryItsPageIndex)
{
    ObjectRecord* other = document->insertObject(std::string(TESK_TEST_STUDIO) + "Tesk.ovix");
    ASSERT_NE(other, nullptr);
    other->setPageIndex(3);
    other->setName("Banner");
    // The action belongs to other rather than main, so both its page prefix and its described name
    // come from other.
    auto& hide = add<VisibleAction>(ActionType::Visible, nullptr, kPageEnter, other);
    hide.setVisible(0);
    // Page index 3 puts the "!&" prefix before the visible record.
    EXPECT_EQ(hide.GenerateText(), "!&-0|");
    EXPECT_EQ(hide.Describe(), "Hide Banner");
}

TEST_F(BuiltinActionTest, EventNumbersReadBackAsTheyWereChosen)
{
    auto& event = add<EventAction>(ActionType::Event);
    EXPECT_EQ(event.eventTotal(), 15);
    for (int id : {1, 2, 93}) {
        event.setUserEvent(id);
        // Each user id maps to 15 + id - 1 and reads back unchanged.
        EXPECT_EQ(event.eventNumber(), 15 + id - 1);
        EXPECT_TRUE(event.isUserEvent());
        EXPECT_EQ(event.userEventId(), id);
    }
    for (int number : {0, 12, 14}) {
        event.setInternalEvent(number);
        EXPECT_FALSE(event.isUserEvent());
    }
    // A file may store any number: the largest one still names its id.
    event.setEventNumber(std::numeric_limits<int>::max());
    // The id is derived as number - 15 + 1: 2147483647 - 14 = 2147483633, found without
    // overflowing.
    EXPECT_EQ(event.Describe(), "Execute user event 2147483633");
}

TEST_F(BuiltinActionTest, EditingWithoutADialogChangesNothing)
{
    auto& timer = add<TimerAction>(ActionType::Timer);
    // Without a dialog, editing returns 0.
    EXPECT_EQ(timer.EditProperties(), 0);
    EXPECT_EQ(add<StopAction>(ActionType::Stop).EditProperties(), 0);
}

}  // namespace
}  // namespace tesk::test

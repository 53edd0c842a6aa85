/*
 * Tests ActionGraph and its actions through an ObjectRecord bound to the main object, with a
 * FakeStudio that records messages, beeps and hint words and answers prompts as scripted. Each
 * test gets a fresh graph for event 0, whose start action sits at index 0; created actions are
 * appended after it. The tests cover box sizes and defaults and the linking rules: no link into
 * the start action, confirmation before a link is replaced, and a question when a condition
 * reaches one action by both of its links. Removal, lookup and hit testing in array order, and
 * editing through the plug-in or the editor port are covered too.
 */
#include "studio/core/actions/ActionGraph.h"
#include "studio/core/actions/ConditionAction.h"
#include "studio/core/actions/StartAction.h"
#include "studio/core/host/ObjectRecord.h"
#include "studio/core/ports/ActionEditorPort.h"
#include "tests/support/FakeStudio.h"

#include <gtest/gtest.h>

namespace tesk {
namespace {

using Answer = MessagePort::Answer;

// The prompt texts are compared verbatim, including the double spaces and the embedded newline.
const char* const kNoStartConnection = "You cannot make a connection to the start action.";
const char* const kReplaceConnection =
    "A connection already exists from this action.  Continuing will \nbreak this connection.  Do you wish to proceed?";
const char* const kWhichConnection = "Do you wish to break the conditional connection?";
const char* const kNoStartRemoval = "You cannot delete the start action!";

class ActionGraphTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        main = std::make_unique<ObjectRecord>(studio.ports());
        // SetUp stops the test unless bind returns 1, so later fixture code can use the event
        // graph.
        ASSERT_EQ(main->bind(nullptr, "Tesk.ovix", true), 1);
        graph = main->eventGraph(0);
    }

    // Appends an action of the given type code at (x, y) to event 0's graph.
    Action* create(int code, int x = 0, int y = 0) { return graph->CreateAction(main.get(), code, x, y); }
    // The cast relies on CreateAction returning a ConditionAction for ActionType::Condition.
    ConditionAction* condition() { return static_cast<ConditionAction*>(create(ActionType::Condition)); }

    test::FakeStudio studio;
    std::unique_ptr<ObjectRecord> main;
    ActionGraph* graph = nullptr;
};

TEST_F(ActionGraphTest, ANewGraphHoldsOnlyItsStartAction)
{
    EXPECT_EQ(graph->count(), 1);
    EXPECT_EQ(graph->startAction()->typeCode(), ActionType::Start);
    EXPECT_EQ(graph->startAction()->eventIndex(), 0);
    EXPECT_FALSE(graph->HasActions(0));
    EXPECT_FALSE(graph->HasActions(1));
    EXPECT_EQ(graph->GetExtent(), (Size{170, 70}));
}

TEST_F(ActionGraphTest, CreatedActionsHaveTheirSizesAndDefaults)
{
    // A plug-in action is 160 x 60 and a condition is 160 x 160.
    Action* ping = create(20, 30, 40);
    ConditionAction* branch = condition();
    EXPECT_EQ(ping->size(), (Size{160, 60}));
    EXPECT_EQ(branch->size(), (Size{160, 160}));
    EXPECT_EQ(ping->position(), (Point{30, 40}));
    EXPECT_EQ(ping->next(), nullptr);
    EXPECT_EQ(ping->owner(), main.get());
    EXPECT_NE(ping->pluginHandle(), nullptr);
    EXPECT_EQ(branch->pluginHandle(), nullptr);  // the plug-in makes nothing for a studio type
    EXPECT_EQ(ping->currentSchema(), 1);
    // GetRect(false) is the full box from (30, 40) to (190, 100); GetRect(true) is inset by 5 on
    // each side, giving 35 and 185.
    EXPECT_EQ(ping->GetRect(false), (Rect{30, 40, 190, 100}));
    EXPECT_EQ(ping->GetRect(true), (Rect{35, 45, 185, 95}));
    // With argument 1 the result stays false until the start action links onward, as
    // HasActionsByLink shows.
    EXPECT_TRUE(graph->HasActions(0));
    EXPECT_FALSE(graph->HasActions(1));
}

TEST_F(ActionGraphTest, NothingConnectsToTheStartAction)
{
    Action* ping = create(20);
    // The refusal shows a Stop message and leaves no link; a condition target pointing at the
    // start action is refused the same way.
    EXPECT_FALSE(ping->Connect(graph->startAction()));
    EXPECT_EQ(studio.messages.texts(), std::vector<std::string>{kNoStartConnection});
    EXPECT_EQ(studio.messages.shown[0].icon, MessagePort::Icon::Stop);
    EXPECT_EQ(ping->next(), nullptr);
    EXPECT_FALSE(condition()->SetConditionTarget(graph->startAction()));
}

TEST_F(ActionGraphTest, ReplacingAConnectionIsConfirmed)
{
    Action* ping = create(20);
    Action* first = create(21);
    Action* second = create(22);
    // The first link is made without a prompt and sets the "Break" hint word to 1.
    ASSERT_TRUE(ping->Connect(first));
    EXPECT_TRUE(studio.messages.shown.empty());
    EXPECT_EQ(studio.hints.hintWord("Break"), 1);

    // answerNext scripts the reply to the next prompt: No keeps the old link and Yes replaces it.
    // Each attempt asks once.
    studio.messages.answerNext(Answer::No);
    EXPECT_FALSE(ping->Connect(second));
    EXPECT_EQ(ping->next(), first);
    studio.messages.answerNext(Answer::Yes);
    EXPECT_TRUE(ping->Connect(second));
    EXPECT_EQ(ping->next(), second);
    EXPECT_EQ(studio.messages.texts(), (std::vector<std::string>{kReplaceConnection, kReplaceConnection}));
    EXPECT_EQ(studio.messages.shown[0].buttons, MessagePort::Buttons::YesNo);
    EXPECT_EQ(studio.messages.shown[0].icon, MessagePort::Icon::Question);

    // An action may link to itself.
    Action* loop = create(20);
    EXPECT_TRUE(loop->Connect(loop));
}

TEST_F(ActionGraphTest, TheConnectionHintIsSetOnlyWhenNotYetDue)
{
    // A hint word that is already 2 is left unchanged by a new connection.
    studio.hints.words["Break"] = 2;
    create(20)->Connect(create(21));
    EXPECT_EQ(studio.hints.hintWord("Break"), 2);
}

TEST_F(ActionGraphTest, AConditionTargetIsConfirmedLikeTheNextLink)
{
    ConditionAction* branch = condition();
    Action* a = create(20);
    Action* b = create(21);
    ASSERT_TRUE(branch->SetConditionTarget(a));
    studio.messages.answerNext(Answer::No);
    EXPECT_FALSE(branch->SetConditionTarget(b));
    EXPECT_EQ(branch->conditionTarget(), a);
    EXPECT_EQ(studio.messages.texts(), std::vector<std::string>{kReplaceConnection});
}

TEST_F(ActionGraphTest, DisconnectingAConditionFromAnActionItReachesTwiceAsksWhichLink)
{
    struct Case {
        Answer answer;
        bool result;
        bool nextKept;
        bool targetKept;
    };
    // Yes breaks the conditional link, No breaks the next link, and Cancel keeps both and reports
    // failure.
    const Case cases[] = {
        {Answer::Yes, true, true, false},
        {Answer::No, true, false, true},
        {Answer::Cancel, false, true, true},
    };
    for (const Case& c : cases) {
        ConditionAction* branch = condition();
        Action* both = create(20);
        // setNext and setConditionTargetLink set links without the confirmation that Connect and
        // SetConditionTarget ask for, so the only prompt is the question under test. The message
        // log is cleared because rounds share one studio.
        branch->setNext(both);
        branch->setConditionTargetLink(both);
        studio.messages.shown.clear();
        studio.messages.answerNext(c.answer);
        EXPECT_EQ(branch->Disconnect(both), c.result);
        EXPECT_EQ(branch->next() == both, c.nextKept);
        EXPECT_EQ(branch->conditionTarget() == both, c.targetKept);
        ASSERT_EQ(studio.messages.texts(), std::vector<std::string>{kWhichConnection});
        EXPECT_EQ(studio.messages.shown[0].buttons, MessagePort::Buttons::YesNoCancel);
    }
}

TEST_F(ActionGraphTest, DisconnectingAConditionClearsTheMatchingLinkWithoutAsking)
{
    ConditionAction* branch = condition();
    Action* a = create(20);
    Action* b = create(21);
    branch->setNext(a);
    branch->setConditionTargetLink(b);
    // An action that neither link reaches returns false. A link that matches only one way is
    // cleared with no prompt.
    EXPECT_FALSE(branch->Disconnect(create(22)));
    EXPECT_TRUE(branch->Disconnect(b));
    EXPECT_EQ(branch->conditionTarget(), nullptr);
    EXPECT_EQ(branch->next(), a);
    EXPECT_TRUE(branch->Disconnect(a));
    EXPECT_EQ(branch->next(), nullptr);
    EXPECT_TRUE(studio.messages.shown.empty());
}

TEST_F(ActionGraphTest, TheStartActionCannotBeRemoved)
{
    graph->RemoveAction(graph->startAction());
    EXPECT_EQ(studio.messages.texts(), std::vector<std::string>{kNoStartRemoval});
    EXPECT_EQ(studio.messages.shown[0].icon, MessagePort::Icon::Stop);
    EXPECT_EQ(graph->count(), 1);
}

TEST_F(ActionGraphTest, RemovingAnActionClearsEveryLinkToIt)
{
    Action* a = create(20);
    Action* gone = create(21);
    ConditionAction* branch = condition();
    graph->startAction()->setNext(gone);
    a->setNext(gone);
    branch->setNext(a);
    branch->setConditionTargetLink(gone);
    // Removing gone clears the start action's next link, a's next link and branch's target, but
    // keeps branch's link to a. The owner loses one reference, and the later actions move down one
    // index.
    const int before = main->referenceCount();

    graph->RemoveAction(gone);

    EXPECT_EQ(graph->count(), 3);
    EXPECT_EQ(graph->startAction()->next(), nullptr);
    EXPECT_EQ(a->next(), nullptr);
    EXPECT_EQ(branch->conditionTarget(), nullptr);
    EXPECT_EQ(branch->next(), a);
    EXPECT_EQ(main->referenceCount(), before - 1);
    EXPECT_EQ(graph->at(1), a);
    EXPECT_EQ(graph->at(2), branch);
}

TEST_F(ActionGraphTest, FindByIdAndHitTestFollowTheArrayOrder)
{
    Action* lower = create(20, 0, 100);
    Action* upper = create(21, 50, 120);
    graph->Renumber();
    // After Renumber, ids follow array positions here: upper sits at index 2, and -1 and 3 find
    // nothing.
    EXPECT_EQ(graph->FindById(2), upper);
    EXPECT_EQ(graph->FindById(-1), nullptr);
    EXPECT_EQ(graph->FindById(3), nullptr);

    // The lower box spans 0 to 160 by 100 to 160 and the upper box 50 to 210 by 120 to 180. The
    // right and bottom edges are excluded, and the extent is the largest right and bottom, 210 x
    // 180.
    EXPECT_EQ(graph->HitTest({60, 130}), upper);  // both boxes hold it; the later is on top
    EXPECT_EQ(graph->HitTest({10, 110}), lower);
    EXPECT_EQ(graph->HitTest({160, 110}), nullptr);  // the right edge is outside
    EXPECT_EQ(graph->HitTest({209, 179}), upper);
    EXPECT_EQ(graph->HitTest({210, 179}), nullptr);
    EXPECT_EQ(graph->GetExtent(), (Size{210, 180}));
}

TEST_F(ActionGraphTest, EditAtBeepsOnEmptySpaceAndEditsTheActionHit)
{
    create(20, 0, 100);
    // A miss beeps once. Editing the start action returns false without a beep, so the count stays
    // at 1.
    EXPECT_FALSE(graph->EditAt({500, 500}));
    EXPECT_EQ(studio.messages.beeps, 1);
    EXPECT_TRUE(graph->EditAt({10, 110}));  // the fake plug-in's edit reports a change
    EXPECT_EQ(graph->at(1)->Describe(), "Value 1");
    EXPECT_FALSE(graph->EditAt({20, 20}));  // the start action has nothing to edit
    EXPECT_EQ(studio.messages.beeps, 1);
}

TEST_F(ActionGraphTest, StudioActionsEditThroughTheEditorPortOnly)
{
    ConditionAction* branch = condition();
    // With no editor port, a studio action's EditProperties returns 0.
    EXPECT_EQ(branch->EditProperties(), 0);

    struct Editor : ActionEditorPort {
        int editCondition(ConditionAction& action) override
        {
            action.setExpression("mouseX > 3");
            return 1;
        }
    } editor;
    StudioPorts ports = studio.ports();
    ports.actionEditor = &editor;
    ObjectRecord record(ports);
    ASSERT_EQ(record.bind(nullptr, "Tesk.ovix", true), 1);
    auto* edited = static_cast<ConditionAction*>(record.eventGraph(0)->CreateAction(&record, 2, 0, 0));
    EXPECT_EQ(edited->EditProperties(), 1);
    // Describe joins the type name and the expression with CRLF.
    EXPECT_EQ(edited->Describe(), "Condition\r\nmouseX > 3");
}

TEST_F(ActionGraphTest, HasActionsByLink)
{
    Action* a = create(20);
    graph->startAction()->setNext(a);
    EXPECT_TRUE(graph->HasActions(1));
}

TEST_F(ActionGraphTest, InitialValuesReachThePlugIn)
{
    int32_t value = 42;
    // The init array holds one pointer per initial value, and the plug-in reads the int32 through
    // it.
    const void* init[] = {&value};
    Action* ping = graph->CreateAction(main.get(), 20, 0, 0, init);
    EXPECT_EQ(ping->Describe(), "Value 42");
}

}  // namespace
}  // namespace tesk

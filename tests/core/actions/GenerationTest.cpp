/*
 * Checks the page parameter an event graph writes. GenerateParam walks from the start action along
 * next links and writes each reachable action's record, separated by bars, inside one PARAM tag
 * named after the event. The fixture binds the main object to the fake plug-in, gives it a user
 * variable x for condition expressions, and takes graph 0, whose tag these tests expect to be
 * named PageEnter. A condition writes a reference to a position and carries its target chain
 * inline, closed by "#". An action reached a second time is written as a "$" jump to its earlier
 * position, and conversion failures show up in the fake studio's messages.
 */
#include "studio/core/actions/ActionGraph.h"
#include "studio/core/actions/ConditionAction.h"
#include "studio/core/actions/StartAction.h"
#include "studio/core/actions/builtin/OutputAction.h"
#include "studio/core/actions/builtin/PauseAction.h"
#include "studio/core/expr/ExpressionEngine.h"
#include "studio/core/host/ObjectRecord.h"
#include "tests/support/FakeStudio.h"

#include <gtest/gtest.h>

namespace tesk {
namespace {

// The fake plug-in's actions write their header (Ping "7", Pong "8", Count "9" on
// the main object) and their number as the last parameter.
class GenerationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        main = std::make_unique<ObjectRecord>(studio.ports());
        // Every test depends on the plug-in being bound, so a failed bind stops the test here
        // instead of failing later inside generation.
        ASSERT_EQ(main->bind(nullptr, "Tesk.ovix", true), 1);
        // x is the only variable the condition tests rely on; an expression naming anything else,
        // such as nosuch, fails to convert.
        ASSERT_NE(main->engine().AddVariable("x", "", 0, VariableSlot::User, -1, "0"), nullptr);
        graph = main->eventGraph(0);
    }

    // Creates a fake plug-in action of the given type code whose last written parameter is value,
    // e.g. fake(20, 1) writes "71": header "7", then 1.
    Action* fake(int type, int value)
    {
        const void* init[] = {&value};
        return graph->CreateAction(main.get(), type, 0, 0, init);
    }

    ConditionAction* condition(const std::string& expression)
    {
        // Condition actions take no plug-in data, so CreateAction is called without an init array.
        auto* c = static_cast<ConditionAction*>(graph->CreateAction(main.get(), ActionType::Condition, 0, 0));
        c->setExpression(expression);
        return c;
    }

    // Builds the exact text GenerateParam returns: one PARAM tag with the event's name and the
    // quoted value, ended by CRLF.
    std::string param(const std::string& value, const std::string& event = "PageEnter")
    {
        return "<PARAM NAME=" + event + " VALUE=\"" + value + "\">\r\n";
    }

    test::FakeStudio studio;
    std::unique_ptr<ObjectRecord> main;
    ActionGraph* graph = nullptr;
};

TEST_F(GenerationTest, AGraphWithOnlyItsStartActionHasAnEmptyValue)
{
    // The start action writes no record of its own, so a graph holding nothing else still yields a
    // tag, with an empty value.
    EXPECT_EQ(graph->GenerateParam(), param(""));
}

TEST_F(GenerationTest, AChainWritesItsRecordsAndDropsTheFinalBar)
{
    Action* a = fake(20, 1);
    Action* b = fake(21, 2);
    graph->startAction()->setNext(a);
    a->setNext(b);
    // The records "71" and "82" are joined by a bar; the bar that would end the last record is
    // left off.
    EXPECT_EQ(graph->GenerateParam(), param("71|82"));
}

TEST_F(GenerationTest, ThePauseAndOutputExample)
{
    auto* pause = static_cast<PauseAction*>(graph->CreateAction(main.get(), ActionType::Pause, 0, 0));
    auto* output = static_cast<OutputAction*>(graph->CreateAction(main.get(), ActionType::Output, 0, 0));
    pause->setDuration(10);
    output->setText("Hi");
    graph->startAction()->setNext(pause);
    pause->setNext(output);
    // The pause of 10 tenths of a second is written in milliseconds as ")1000|", and the output
    // record ",0~Hi" ends the value without its bar.
    EXPECT_EQ(graph->GenerateParam(), param(")1000|,0~Hi"));
}

TEST_F(GenerationTest, TheConditionExample)
{
    ConditionAction* branch = condition("x = 1");
    Action* stop = graph->CreateAction(main.get(), ActionType::Stop, 0, 0);
    auto* output = static_cast<OutputAction*>(graph->CreateAction(main.get(), ActionType::Output, 0, 0));
    output->setText("Hi");
    graph->startAction()->setNext(branch);
    branch->setConditionTargetLink(stop);
    branch->setNext(output);
    // Positions: condition 0, stop 1, output 2. The condition writes its coded expression and the
    // reference 2, then its target chain ".|" inline and the end mark "#", and the walk resumes
    // with the output.
    EXPECT_EQ(graph->GenerateParam(), param("%e#%_1_~2|.|#,0~Hi"));
}

TEST_F(GenerationTest, AChainBackToAnEarlierActionEndsWithAJump)
{
    Action* a = fake(20, 1);
    Action* b = fake(21, 2);
    graph->startAction()->setNext(a);
    a->setNext(b);
    b->setNext(a);
    // b's next link leads back to a at position 0, so instead of writing a again the walk ends
    // with "$0".
    EXPECT_EQ(graph->GenerateParam(), param("71|82|$0"));
}

TEST_F(GenerationTest, AConditionCarriesItsTargetChainInline)
{
    ConditionAction* branch = condition("x = 1");
    Action* target = fake(20, 7);
    Action* next = fake(21, 8);
    graph->startAction()->setNext(branch);
    branch->setConditionTargetLink(target);
    branch->setNext(next);
    // Condition 0, its target 1, then the next action 2.
    EXPECT_EQ(graph->GenerateParam(), param("%e#%_1_~2|77|#88"));
}

TEST_F(GenerationTest, AConditionWithoutTargetIsFollowedByTheEndMark)
{
    ConditionAction* branch = condition("x = 1");
    graph->startAction()->setNext(branch);
    branch->setNext(fake(21, 8));
    // With no target the inline chain is only the end mark, and the reference names position 1,
    // where the next action's record sits.
    EXPECT_EQ(graph->GenerateParam(), param("%e#%_1_~1|#88"));

    ConditionAction* last = condition("x = 2");
    branch->setNext(last);
    // A condition with no next action writes -1 as its reference.
    EXPECT_EQ(graph->GenerateParam(), param("%e#%_1_~1|#%e#%_2_~-1|#"));
}

TEST_F(GenerationTest, ConditionChainsThatMeetJumpAndTheJumpTakesAPosition)
{
    ConditionAction* first = condition("x = 1");
    ConditionAction* second = condition("x = 1");
    Action* p = fake(20, 7);
    Action* shared = fake(22, 9);
    Action* t = fake(21, 4);
    Action* after = fake(20, 6);
    graph->startAction()->setNext(first);
    first->setConditionTargetLink(p);
    p->setNext(shared);
    first->setNext(second);
    second->setConditionTargetLink(t);
    t->setNext(shared);
    // shared is reached a second time through t, so it is written as "$2"; that jump takes
    // position 5 and pushes after to 6, which is why second's reference is 6.
    second->setNext(after);
    // Positions: first 0, p 1, shared 2, second 3, t 4, the jump 5, after 6.
    EXPECT_EQ(graph->GenerateParam(), param("%e#%_1_~3|77|99|#%e#%_1_~6|84|$2|76"));
}

TEST_F(GenerationTest, AConditionThatDoesNotConvertIsLeftOutWithItsTargetChain)
{
    ConditionAction* broken = condition("nosuch = 1");
    ConditionAction* fine = condition("x = 1");
    Action* skipped = fake(21, 5);
    graph->startAction()->setNext(broken);
    broken->setConditionTargetLink(skipped);
    broken->setNext(fine);
    // broken's record and its target skipped are not written, so fine starts at position 0, and
    // its missing next gives -1.
    EXPECT_EQ(graph->GenerateParam(), param("%e#%_1_~-1|#"));
    // Each record is written once, so the error is shown once.
    EXPECT_EQ(studio.messages.texts(), std::vector<std::string>{"Syntax error."});
}

TEST_F(GenerationTest, WhenTheLastConversionFailsTheEventHasNoParameter)
{
    ConditionAction* broken = condition("nosuch = 1");
    graph->startAction()->setNext(fake(20, 1));
    graph->startAction()->next()->setNext(broken);
    // When the last record fails, nothing is returned at all, not even a tag with an empty value.
    EXPECT_EQ(graph->GenerateParam(), "");
    EXPECT_EQ(studio.messages.texts(), std::vector<std::string>{"Syntax error."});
}

TEST_F(GenerationTest, PlugInEventsAreNamedByThePlugIn)
{
    ActionGraph* tick = main->eventGraph(13);
    Action* a = tick->CreateAction(main.get(), 22, 0, 0);
    tick->startAction()->setNext(a);
    // Graph 13 belongs to a plug-in event named Tick; type 22 writes header "9" and, created
    // without init data, 0 as its value.
    EXPECT_EQ(tick->GenerateParam(), param("90", "Tick"));
}

TEST_F(GenerationTest, AnInsertedObjectsActionCarriesItsPageIndex)
{
    ObjectRecord inserted(studio.ports());
    ASSERT_EQ(inserted.bind(nullptr, "Fake.ovix", false), 1);
    inserted.setPageIndex(2);
    int32_t value = 3;
    const void* init[] = {&value};
    Action* a = graph->CreateAction(&inserted, 22, 0, 0, init);
    graph->startAction()->setNext(a);
    // An action of an inserted object gets the "!" prefix and a character for page index 2 before
    // its own header "9".
    EXPECT_EQ(graph->GenerateParam(), param("!%93"));
    // main's graph lives past this test body while inserted is destroyed at its end, so the action
    // is removed while its owner still exists.
    graph->RemoveAction(a);
}

TEST_F(GenerationTest, DeeplyNestedConditionsDoNotExhaustTheStack)
{
    const int depth = 50000;
    Action* previous = graph->startAction();
    // Each new condition becomes the target of the one before, nesting 50000 levels; generation
    // must handle this depth without exhausting the stack.
    for (int i = 0; i < depth; ++i) {
        ConditionAction* c = condition("x = 1");
        // Only the start action links by next; every later condition hangs off its predecessor's
        // target link.
        if (previous->isCondition())
            static_cast<ConditionAction*>(previous)->setConditionTargetLink(c);
        else
            previous->setNext(c);
        previous = c;
    }
    const std::string text = graph->GenerateParam();
    // Each record codes x as "e#", and each condition's inline chain ends with "#".
    EXPECT_EQ(std::count(text.begin(), text.end(), '#'), 2 * depth);
    studio.messages.shown.clear();
}

}  // namespace
}  // namespace tesk

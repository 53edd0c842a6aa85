// Actions, graphs and their page text over an owner that has no plug-in.
#include "studio/core/actions/ActionGraph.h"
#include "studio/core/actions/ConditionAction.h"
#include "studio/core/actions/StartAction.h"
#include "studio/core/actions/builtin/AudioAction.h"
#include "studio/core/actions/builtin/OutputAction.h"
#include "studio/core/actions/builtin/PauseAction.h"
#include "tests/core/actions/FakeOwner.h"

#include <gtest/gtest.h>

namespace tesk {
namespace {

class WithoutPlugIn : public ::testing::Test {
protected:
    template <typename T>
    T* create(int code)
    {
        return static_cast<T*>(graph.CreateAction(&owner, code, 0, 0));
    }

    test::FakeOwner owner;
    // Declared after owner, so it is built with owner already in place and destroyed before owner.
    ActionGraph graph{&owner, 0};
};

TEST_F(WithoutPlugIn, TheWorkedExamplesGenerateTheirPageText)
{
    auto* pause = create<PauseAction>(ActionType::Pause);
    auto* output = create<OutputAction>(ActionType::Output);
    pause->setDuration(10);
    output->setText("Hi");
    graph.startAction()->setNext(pause);
    pause->setNext(output);
    // Without a plug-in, the built-in actions still write the same page text as in the plug-in
    // tests.
    EXPECT_EQ(graph.GenerateParam(), "<PARAM NAME=PageEnter VALUE=\")1000|,0~Hi\">\r\n");

    // The owner starts without variables; x must exist before the condition's expression can
    // convert.
    ASSERT_NE(owner.engine().AddVariable("x", "", 0, VariableSlot::User, -1, "0", 0), nullptr);
    auto* branch = create<ConditionAction>(ActionType::Condition);
    Action* stop = graph.CreateAction(&owner, ActionType::Stop, 0, 0);
    branch->setExpression("x = 1");
    graph.startAction()->setNext(branch);
    branch->setConditionTargetLink(stop);
    branch->setNext(output);
    EXPECT_EQ(graph.GenerateParam(), "<PARAM NAME=PageEnter VALUE=\"%e#%_1_~2|.|#,0~Hi\">\r\n");
}

TEST_F(WithoutPlugIn, ActionsCountAsReferencesOnlyWhileInTheGraph)
{
    Action* a = graph.CreateAction(&owner, 20, 0, 0);
    graph.CreateAction(&owner, ActionType::Stop, 0, 0);
    EXPECT_EQ(owner.references, 2);  // the start action never counts
    graph.startAction()->setNext(a);
    a->setNext(a);

    DetachedLinks links;
    // takeAction removes the action at position 1 and hands it back, recording in links its own
    // next link and every link that pointed at it, so that putAction can restore both.
    std::unique_ptr<Action> taken = graph.takeAction(1, links);
    EXPECT_EQ(owner.references, 1);
    EXPECT_EQ(graph.startAction()->next(), nullptr);
    EXPECT_EQ(links.next, 1);  // itself
    ASSERT_EQ(links.incoming.size(), 1u);
    EXPECT_EQ(links.incoming[0].from, 0);

    // Putting it back at the same position restores the start action's link and the self-link, and
    // counts the reference again.
    graph.putAction(1, std::move(taken), links);
    EXPECT_EQ(owner.references, 2);
    EXPECT_EQ(graph.startAction()->next(), a);
    EXPECT_EQ(a->next(), a);
    graph.RemoveAction(a);
    EXPECT_EQ(owner.references, 1);
}

TEST_F(WithoutPlugIn, AudioActionsRegisterTheirFilesWithTheOwner)
{
    auto* audio = create<AudioAction>(ActionType::Audio);
    audio->setFile("ding.au");
    audio->PrepareResources();
    // The relative file name is registered under the owner's studio folder, and after that the
    // action writes resource index 0.
    EXPECT_EQ(owner.audio, std::vector<std::string>{"/studio/ding.au"});
    EXPECT_EQ(audio->GenerateText(), "+0~0~0|");
}

TEST_F(WithoutPlugIn, PlugInActionsOfAnOwnerWithoutPlugInAreEmpty)
{
    Action* plain = graph.CreateAction(&owner, 20, 0, 0);
    EXPECT_EQ(plain->pluginHandle(), nullptr);
    // With no plug-in, an action of a plug-in type code has no handle, writes nothing, and its
    // edit returns 0.
    EXPECT_EQ(plain->GenerateText(), "");
    EXPECT_EQ(plain->EditProperties(), 0);
    graph.startAction()->setNext(plain);
    EXPECT_EQ(graph.GenerateParam(), "<PARAM NAME=PageEnter VALUE=\"\">\r\n");
}

}  // namespace
}  // namespace tesk

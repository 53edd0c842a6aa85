/*
 * Tests how actions and their links are drawn, by recording each call on a RecordingContext as a
 * text line and comparing the lines exactly. Boxes are drawn inset by 5 from their rectangle, with
 * the icon and text placed inside. Links are routed according to where the target lies and end in
 * an arrowhead that points down onto the top of the target. Condition actions draw as a diamond
 * whose links leave from its vertices and are drawn before the shape. Positions near the int
 * limits check that drawing and hit testing still complete.
 */
#include "studio/core/actions/ActionGraph.h"
#include "studio/core/actions/ConditionAction.h"
#include "studio/core/actions/ConnectionRouting.h"
#include "studio/core/actions/StartAction.h"
#include "studio/core/host/ObjectRecord.h"
#include "tests/core/actions/RecordingContext.h"
#include "tests/support/FakeStudio.h"

#include <gtest/gtest.h>

namespace tesk {
namespace {

using Lines = std::vector<std::string>;

class DrawingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        main = std::make_unique<ObjectRecord>(studio.ports());
        ASSERT_EQ(main->bind(nullptr, "Tesk.ovix", true), 1);
        graph = main->eventGraph(0);
    }

    // Code 20 makes a plug-in action with a 160 x 60 box at (x, y).
    Action* ping(int x, int y) { return graph->CreateAction(main.get(), 20, x, y); }

    // The next link from a box at (0, 0) to a box at (x, y), both 160 x 60.
    Lines route(int x, int y)
    {
        // Each call adds two new actions to the shared graph but records only the source's
        // connections.
        Action* source = ping(0, 0);
        source->setNext(ping(x, y));
        test::RecordingContext dc;
        source->DrawConnections(dc, false);
        return dc.calls;
    }

    test::FakeStudio studio;
    std::unique_ptr<ObjectRecord> main;
    ActionGraph* graph = nullptr;
};

TEST_F(DrawingTest, ABoxShowsItsIconTypeNameAndDescription)
{
    test::RecordingContext dc;
    ping(100, 200)->Draw(dc);
    // For a box at (100, 200), the frame is inset by 5, the icon sits at +10, and the text spans x
    // + 30 to x + 150 and y + 10 to y + 50. The text is the type name and the description joined
    // by CRLF.
    EXPECT_EQ(dc.calls, (Lines{"rect white 105,205 255,255", "image 110,210",
                               "text 'Ping\r\nValue 0' 130,210 250,250 wrapped"}));
}

TEST_F(DrawingTest, TheStartActionIsARoundedBoxWithTheEventName)
{
    test::RecordingContext dc;
    graph->startAction()->Draw(dc);
    EXPECT_EQ(dc.calls, (Lines{"round white 15,15 165,65 corner 50x50", "image 20,32",
                               "text 'PageEnter' 40,20 160,60 wrapped"}));
}

TEST_F(DrawingTest, AnInsertedObjectsActionShowsTheObjectToo)
{
    ObjectRecord inserted(studio.ports());
    ASSERT_EQ(inserted.bind(nullptr, "Fake.ovix", false), 1);
    inserted.setName("Other");
    Action* action = graph->CreateAction(&inserted, 21, 0, 0);
    test::RecordingContext dc;
    action->Draw(dc);
    // An inserted object's action draws a second image below the first and names the object in its
    // text. Removing the action before inserted goes out of scope gives back the reference the
    // action holds.
    EXPECT_EQ(dc.calls, (Lines{"rect white 5,5 155,55", "image 10,10", "image 10,31",
                               "text 'Pong(Other[Fake])\r\nValue 0' 30,10 150,50 wrapped"}));
    graph->RemoveAction(action);
}

TEST_F(DrawingTest, AnActionWithoutOwnerSaysSo)
{
    Action orphan(nullptr, 20, {0, 0}, nullptr);
    test::RecordingContext dc;
    orphan.Draw(dc);
    // With no owner, no image is drawn and the text is fixed.
    EXPECT_EQ(dc.calls, (Lines{"rect white 5,5 155,55", "text 'Ovix not loaded' 30,10 150,50 wrapped"}));
}

TEST_F(DrawingTest, TheSelectionIsAFrameAroundTheWholeBox)
{
    test::RecordingContext dc;
    ping(40, 50)->DrawSelection(dc);
    // The selection covers the full rectangle with no inset.
    EXPECT_EQ(dc.calls, (Lines{"selection 40,50 200,110"}));
}

TEST_F(DrawingTest, ATargetBelowIsReachedStraightFromTheBottom)
{
    // Goes straight from the bottom centre (80, 55) to the target's inset top (80, 105). The
    // arrowhead's base is 7 above its tip.
    EXPECT_EQ(route(0, 100), (Lines{"line 80,55 80,105", "polygon black 80,105 77,98 82,98"}));
}

TEST_F(DrawingTest, ATargetToTheRightIsReachedFromTheRightSide)
{
    // Leaves the right-side midpoint (155, 30) for a point 10 above the target's top centre (380,
    // 35), then drops to its top at 45.
    EXPECT_EQ(route(300, 40), (Lines{"line 155,30 380,35", "line 380,35 380,45", "polygon black 380,45 377,38 382,38"}));
}

TEST_F(DrawingTest, ATargetToTheLeftIsReachedFromTheLeftSide)
{
    // Arrowhead coordinates are truncated toward zero.
    EXPECT_EQ(route(-300, 40),
              (Lines{"line 5,30 -220,35", "line -220,35 -220,45", "polygon black -220,45 -222,38 -217,38"}));
}

TEST_F(DrawingTest, ATargetAboveRightIsReachedAroundItsLeftCorner)
{
    // Steps 10 right of the box to 165, then to 10 left of and 10 above the target's inset
    // top-left corner (295, -205), then across to its centre at 380 and down.
    EXPECT_EQ(route(300, -200), (Lines{"line 155,30 165,30", "line 165,30 295,-205", "line 295,-205 380,-205",
                                       "line 380,-205 380,-195", "polygon black 380,-195 377,-201 382,-201"}));
}

TEST_F(DrawingTest, ATargetAboveRightThatOverlapsIsReachedAroundItsRightCorner)
{
    // This target spans 100 to 260, which overlaps the source's 0 to 160, so the route passes its
    // right corner instead: inset right 255 plus 10 is 265.
    EXPECT_EQ(route(100, -200), (Lines{"line 155,30 165,30", "line 165,30 265,-205", "line 265,-205 180,-205",
                                       "line 180,-205 180,-195", "polygon black 180,-195 177,-201 182,-201"}));
}

TEST_F(DrawingTest, ATargetAboveLeftIsReachedAroundItsRightCorner)
{
    // Mirrors the above-right case: it leaves the left side at 5, steps to -5, passes 10 right of
    // the target's inset right edge at -135, and then goes to its centre at -220.
    EXPECT_EQ(route(-300, -200),
              (Lines{"line 5,30 -5,30", "line -5,30 -135,-205", "line -135,-205 -220,-205", "line -220,-205 -220,-195",
                     "polygon black -220,-195 -222,-201 -217,-201"}));
}

TEST_F(DrawingTest, AnActionLinkedToItselfLoopsOverItsTop)
{
    Action* self = ping(0, 0);
    self->setNext(self);
    test::RecordingContext dc;
    self->DrawConnections(dc, false);
    // The loop steps right to 165, rises to 10 above its own top (-5), crosses to the centre at 80
    // and drops onto its top at 5. only keeps the line calls.
    EXPECT_EQ(dc.only("line"), (Lines{"line 155,30 165,30", "line 165,30 165,-5", "line 165,-5 80,-5", "line 80,-5 80,5"}));
}

TEST_F(DrawingTest, BearingsRunClockwiseFromStraightUp)
{
    const double pi = 3.14159265358979323846;
    // Bearings are in radians, measured clockwise from negative y, which is up on screen. Equal
    // points give 0.
    EXPECT_DOUBLE_EQ(ConnectionRouting::bearing({0, 0}, {0, -5}), 0.0);
    EXPECT_DOUBLE_EQ(ConnectionRouting::bearing({0, 0}, {5, 0}), pi / 2);
    EXPECT_DOUBLE_EQ(ConnectionRouting::bearing({0, 0}, {0, 5}), pi);
    EXPECT_DOUBLE_EQ(ConnectionRouting::bearing({0, 0}, {-5, 0}), 3 * pi / 2);
    EXPECT_DOUBLE_EQ(ConnectionRouting::bearing({3, 3}, {3, 3}), 0.0);
}

class ConditionDrawingTest : public DrawingTest {
protected:
    ConditionAction* condition()
    {
        // The fixed expression makes the drawn text predictable.
        auto* c = static_cast<ConditionAction*>(graph->CreateAction(main.get(), ActionType::Condition, 0, 0));
        c->setExpression("x = 1");
        return c;
    }

    Lines targetLine(int x, int y)
    {
        ConditionAction* c = condition();
        c->setConditionTargetLink(ping(x, y));
        test::RecordingContext dc;
        c->Draw(dc);
        return dc.only("line");
    }
};

TEST_F(ConditionDrawingTest, ADiamondWithItsTextInTheMiddle)
{
    test::RecordingContext dc;
    condition()->Draw(dc);
    // The diamond joins the midpoints of the inset square from 5 to 155 and closes back on its
    // first vertex. The text is centred in the box from 47 to 113.
    EXPECT_EQ(dc.calls, (Lines{"polygon white 80,5 155,80 80,155 5,80 80,5",
                               "text 'Condition\r\nx = 1' 47,47 113,113 centred wrapped"}));
}

TEST_F(ConditionDrawingTest, TheNextLinkLeavesFromTheBottomVertex)
{
    ConditionAction* c = condition();
    c->setNext(ping(0, 300));
    test::RecordingContext dc;
    c->Draw(dc);
    EXPECT_EQ(dc.calls.front(), "line 80,155 80,305");

    ConditionAction* other = condition();
    other->setNext(ping(400, 100));
    test::RecordingContext side;
    other->Draw(side);
    // The next link leaves the bottom vertex even for a target to the side: one diagonal to 10
    // above the target's top, then a short drop.
    EXPECT_EQ(side.only("line"), (Lines{"line 80,155 480,95", "line 480,95 480,105"}));
}

TEST_F(ConditionDrawingTest, TheNextLinkGoesAroundATargetAbove)
{
    ConditionAction* c = condition();
    c->setNext(ping(300, -200));
    test::RecordingContext dc;
    c->Draw(dc);
    // From the bottom vertex, a stub of half the width plus 10 to the right.
    EXPECT_EQ(dc.only("line"), (Lines{"line 80,155 165,155", "line 165,155 295,-205", "line 295,-205 380,-205",
                                      "line 380,-205 380,-195"}));
}

TEST_F(ConditionDrawingTest, TheConditionTargetLineLeavesFromASideVertex)
{
    // The condition target leaves the right vertex (155, 80) or the left vertex (5, 80) depending
    // on the target's side. A target that is not below is reached around a corner, as next links
    // are.
    EXPECT_EQ(targetLine(300, 200), (Lines{"line 155,80 380,195", "line 380,195 380,205"}));
    EXPECT_EQ(targetLine(-300, 200), (Lines{"line 5,80 -220,195", "line -220,195 -220,205"}));
    EXPECT_EQ(targetLine(300, 0),
              (Lines{"line 155,80 165,80", "line 165,80 295,-5", "line 295,-5 380,-5", "line 380,-5 380,5"}));
    EXPECT_EQ(targetLine(-300, -100), (Lines{"line 5,80 -5,80", "line -5,80 -135,-105", "line -135,-105 -220,-105",
                                             "line -220,-105 -220,-95"}));
}

TEST_F(ConditionDrawingTest, LinksAreDrawnBeforeTheDiamond)
{
    ConditionAction* c = condition();
    c->setNext(ping(0, 300));
    c->setConditionTargetLink(ping(300, 200));
    test::RecordingContext dc;
    c->Draw(dc);
    // The seven calls are the next line and its arrow, the target's two lines and its arrow, the
    // diamond, and the text.
    ASSERT_EQ(dc.calls.size(), 7u);
    EXPECT_EQ(dc.calls[0], "line 80,155 80,305");
    EXPECT_EQ(dc.calls[2], "line 155,80 380,195");
    EXPECT_EQ(dc.calls[5].substr(0, 13), "polygon white");
}

TEST_F(DrawingTest, PositionsFromDamagedFilesStillDraw)
{
    // These coordinates sit near the int limits, where adding a box size would pass them. The test
    // requires that DrawAll finishes, that far keeps its position, and that HitTest at that point
    // returns null.
    Action* far = ping(2147483600, -2147483600);
    Action* near = ping(0, 0);
    near->setNext(far);
    far->setNext(near);
    test::RecordingContext dc;
    graph->DrawAll(dc);
    EXPECT_EQ(far->position(), (Point{2147483600, -2147483600}));
    EXPECT_EQ(graph->HitTest({2147483600, -2147483600}), nullptr);
}

TEST_F(DrawingTest, DrawAllDrawsEveryActionInOrder)
{
    Action* a = ping(0, 100);
    graph->startAction()->setNext(a);
    test::RecordingContext dc;
    graph->DrawAll(dc);
    EXPECT_EQ(dc.calls.front(), "round white 15,15 165,65 corner 50x50");
    // The start action draws its link before its icon and text.
    EXPECT_EQ(dc.calls[1], "line 90,65 80,105");
    // Only the plug-in action draws a plain rect, because the start action's box is rounded.
    EXPECT_EQ(dc.only("rect"), (Lines{"rect white 5,105 155,155"}));
}

}  // namespace
}  // namespace tesk

/*
 * Checks the editor's undo history against whole saved files and the document's modified flag. The
 * fixture supplies the editor, document, studio, graphs and helpers such as create, saved,
 * markSaved and page. The helpers here pick random actions of a graph and apply one random canvas
 * edit, drawing from one seeded generator so every run replays the same sequence. Each test makes
 * edits, then undoes and redoes them, checking positions, page text, step counts, memory use or
 * whether the state counts as saved.
 */
#include "tests/core/editing/EditorFixture.h"

#include <random>

namespace tesk {
namespace {

using test::EditorFixture;
using Answer = MessagePort::Answer;

class UndoHistoryTest : public EditorFixture {
protected:
    // The actions of an event, start action included.
    std::vector<Action*> actionsOf(int event)
    {
        // Holds raw pointers owned by the graph; a pointer is only good until the edit that
        // destroys its action.
        std::vector<Action*> result;
        for (const auto& action : graph(event)->actions())
            result.push_back(action.get());
        return result;
    }

    Action* pick(int event)
    {
        const std::vector<Action*> all = actionsOf(event);
        // Draws an index in 0..size-1, so the event must have at least one action.
        return all[std::uniform_int_distribution<std::size_t>(0, all.size() - 1)(random)];
    }

    std::vector<Action*> pickSome(int event, int most)
    {
        std::vector<Action*> chosen;
        // Draws between 1 and most picks; picks are independent, so the same action may appear
        // more than once.
        const int count = std::uniform_int_distribution<int>(1, most)(random);
        for (int i = 0; i < count; ++i)
            chosen.push_back(pick(event));
        return chosen;
    }

    // Both coordinates are drawn from 0 to 900 inclusive.
    Point anywhere() { return {std::uniform_int_distribution<int>(0, 900)(random), std::uniform_int_distribution<int>(0, 900)(random)}; }

    // One random user edit of the kinds the canvas makes.
    void randomEdit()
    {
        static const int kTypes[] = {ActionType::Condition, ActionType::Timer, ActionType::Output, 20, 21, 22};
        // Only events 0 and 3 are edited, the two graphs whose action counts the first test checks
        // at the end.
        const int event = std::uniform_int_distribution<int>(0, 1)(random) == 0 ? 0 : 3;
        // Questions about replacing links are answered at random too.
        studio.messages.answerNext(random() % 2 ? Answer::Yes : Answer::No);
        // Cases 0 and 1 both create, so creation has two chances in eight and each other kind of
        // edit one.
        switch (std::uniform_int_distribution<int>(0, 7)(random)) {
        case 0:
        case 1:
            create(kTypes[random() % 6], anywhere(), event);
            break;
        case 2: {
            std::vector<std::pair<Action*, Point>> moves;
            for (Action* action : pickSome(event, 3))
                moves.push_back({action, anywhere()});
            editor->moveActions(event, moves);
            break;
        }
        case 3:
            editor->connect(event, pickSome(event, 3));
            break;
        case 4:
            // Only a picked condition can be given a condition link; any other pick breaks the
            // links of up to three actions instead.
            if (auto* condition = dynamic_cast<ConditionAction*>(pick(event)))
                editor->connectCondition(event, condition, pick(event));
            else
                editor->breakConnections(event, pickSome(event, 3));
            break;
        case 5:
            editor->editProperties(event, pick(event));
            break;
        case 6:
            editor->deleteActions(event, pickSome(event, 2));
            break;
        default:
            editor->paste(event, editor->copy(event, pickSome(event, 3)));
            break;
        }
        studio.messages.script.clear();
    }

    // A fixed seed makes the edit sequence, and so any failure, the same on every run.
    std::mt19937 random{20261212};
};

TEST_F(UndoHistoryTest, TwoHundredRandomEditsUndoAndRedoThroughEverySavedForm)
{
    struct State {
        Bytes file;
        bool modified;
    };
    // states[k] is what the file and modified flag must be when the undo index is k; index 0 is
    // the unmodified start.
    std::vector<State> states{{saved(), false}};
    int savedAt = 0;
    for (int i = 0; i < 200; ++i) {
        const int before = editor->undoStack().index();
        randomEdit();
        // Skipping edits that push no step keeps states.size() equal to index + 1, as checked
        // below.
        if (editor->undoStack().index() == before)
            continue;  // refused or changed nothing: no step
        // About one step in ten is saved; only the last save matters, since the document is
        // unmodified only at savedAt.
        if (random() % 10 == 0) {
            markSaved();
            savedAt = editor->undoStack().index();
        }
        states.push_back({saved(), document->isModified()});
        ASSERT_EQ(static_cast<int>(states.size()), editor->undoStack().index() + 1);
    }
    ASSERT_GT(states.size(), 120u);

    // Each undo lowers the index by one, so after it the index is k; the flag must be clear
    // exactly at savedAt.
    for (int k = static_cast<int>(states.size()) - 2; k >= 0; --k) {
        editor->undo();
        ASSERT_EQ(test::hex(saved()), test::hex(states[static_cast<std::size_t>(k)].file)) << "undo to " << k;
        ASSERT_EQ(document->isModified(), k != savedAt) << "undo to " << k;
    }
    EXPECT_FALSE(editor->undoStack().canUndo());
    for (std::size_t k = 1; k < states.size(); ++k) {
        editor->redo();
        ASSERT_EQ(test::hex(saved()), test::hex(states[k].file)) << "redo to " << k;
        ASSERT_EQ(document->isModified(), static_cast<int>(k) != savedAt) << "redo to " << k;
    }
    // Every action that undo destroyed or redo made was counted once.
    EXPECT_EQ(main()->referenceCount(), graph(0)->count() - 1 + graph(3)->count() - 1);
}

TEST_F(UndoHistoryTest, ADragOfThreeActionsUndoesInOneStepAndThePageFollows)
{
    Action* a = create(20, {0, 100});
    Action* b = create(21, {0, 200});
    Action* c = create(22, {0, 300});
    editor->connect(0, {graph()->startAction(), a, b, c});
    markSaved();
    const std::string pageBefore = page();

    // One call moves all three actions, so the history gains a single "Move" step.
    editor->moveActions(0, {{a, {40, 100}}, {b, {40, 200}}, {c, {40, 300}}});
    EXPECT_EQ(editor->undoStack().undoText(), "Undo Move");
    EXPECT_TRUE(document->isModified());
    editor->undo();
    EXPECT_EQ(a->position(), (Point{0, 100}));
    EXPECT_EQ(b->position(), (Point{0, 200}));
    EXPECT_EQ(c->position(), (Point{0, 300}));
    // Undoing the move returns to the index saved by markSaved, so the document is unmodified
    // again.
    EXPECT_FALSE(document->isModified());

    editor->editProperties(0, b);
    EXPECT_NE(page(), pageBefore);
    editor->undo();
    EXPECT_EQ(page(), pageBefore);
}

TEST_F(UndoHistoryTest, MovesOfOneRunMergeIntoOneStep)
{
    Action* a = create(20, {0, 100});
    for (int step = 1; step <= 5; ++step)
        editor->moveActions(0, {{a, {20 * step, 100}}}, 7);
    EXPECT_EQ(editor->undoStack().count(), 2);
    editor->undo();
    EXPECT_EQ(a->position(), (Point{0, 100}));
}

TEST_F(UndoHistoryTest, ANewEditDropsTheStepsThatWereUndone)
{
    create(20);
    create(21);
    markSaved();
    editor->undo();
    EXPECT_TRUE(editor->undoStack().canRedo());
    // The new creation replaces the undone step for create(21), and no redo remains.
    create(22);
    EXPECT_FALSE(editor->undoStack().canRedo());
    EXPECT_EQ(test::fakeLiveActions("Tesk.ovix"), 2);  // the undone action is gone for good
    // The saved state lay among the dropped steps: no step leads back to it.
    editor->undo();
    EXPECT_TRUE(document->isModified());
}

TEST_F(UndoHistoryTest, AHistoryBegunOnUnsavedChangesNeverLeadsBackToASavedState)
{
    // As a project restored after a crash starts: modified, with no history.
    editor.reset();
    document->setModified(true);
    // The new editor starts its history on a document already modified, so its first index is not
    // a saved state.
    editor = std::make_unique<ProjectEditor>(*document);
    create(20);
    editor->undo();
    EXPECT_TRUE(document->isModified());
    // Saving at the history's start makes that index the saved one, so going back to it after a
    // redo clears the flag.
    markSaved();
    editor->redo();
    editor->undo();
    EXPECT_FALSE(document->isModified());
}

TEST_F(UndoHistoryTest, TheHistoryStaysWithinItsMemoryBound)
{
    // Forty comments of about 10 KiB each need far more than 64 KiB, so older steps must be
    // dropped, leaving between 2 and 40.
    editor->undoStack().setMemoryLimit(64 * 1024);
    Action* a = create(20);
    const std::string longComment(10 * 1024, 'x');
    for (int i = 0; i < 40; ++i)
        editor->setComment(0, a, longComment + std::to_string(i));
    EXPECT_LE(editor->undoStack().memoryUsed(), 64u * 1024);
    EXPECT_LT(editor->undoStack().count(), 41);
    EXPECT_GT(editor->undoStack().count(), 1);
    while (editor->undoStack().canUndo())
        editor->undo();
    // The steps that set the first comments were dropped, so undoing all that remain still leaves
    // a comment and a modified document.
    EXPECT_FALSE(a->comment().empty());  // the oldest steps are gone
    EXPECT_TRUE(document->isModified());
}

// An undone insertion holds the object, and so costs more than when it was
// done: the history's count follows, and later edits keep the older steps.
TEST_F(UndoHistoryTest, AnUndoneInsertionKeepsTheCountOfTheHistoryTrue)
{
    create(20);
    ASSERT_TRUE(editor->insertObject("Fake.ovix", nullptr));
    editor->undo();
    // Undoing the insertion makes its step hold the object, so memory use is at least 64 KiB.
    EXPECT_GE(editor->undoStack().memoryUsed(), 64u * 1024);  // the held object counts
    Action* a = create(21);
    editor->moveActions(0, {{a, {40, 40}}});
    // The next edit drops the undone insertion and the object it held, so memory use falls back
    // below 64 KiB.
    EXPECT_LT(editor->undoStack().memoryUsed(), 64u * 1024);  // and no more once it is gone
    EXPECT_EQ(editor->undoStack().count(), 3);  // the first action, the new one, the move
    editor->undo();
    editor->undo();
    // Two undos remove the move and the second creation, leaving the first creation's step on top.
    EXPECT_EQ(editor->undoStack().undoText(), "Undo New Action");
}

}  // namespace
}  // namespace tesk

/*
 * Checks how ProjectEditor turns edits into undo steps and change events: action edits, deletion
 * and its undo, connections, copy and paste, property dialogs, inserting and removing objects,
 * variables and the wizard. Many tests compare saved bytes or page text before an edit and after
 * its undo, so an undo must restore the document exactly. The fake studio's message port scripts
 * answers to questions and records the texts shown, and replacing the action editor port scripts
 * what a dialog does.
 */
#include "tests/core/editing/EditorFixture.h"

namespace tesk {
namespace {

using test::EditorFixture;
using Answer = MessagePort::Answer;

// The refusal must match exactly, including the double spaces and the line break.
const char* const kRemoveRefused =
    "One or more actions make reference to this Ovix.  You must \nremove such references before removing this Ovix.";
const char* const kWizardQuestion =
    "Running the Wizard may destroy actions that you have manually edited! Are you sure you wish to do this?";

class ProjectEditorTest : public EditorFixture {};

TEST_F(ProjectEditorTest, EachActionEditRaisesItsEventsInOrderNamingTheAction)
{
    Action* ping = create(20);
    Action* pong = create(21);
    // Only the first creation raises ModifiedChanged, between the two ActionCreated events.
    EXPECT_EQ(recorder.kinds(), (std::vector<ChangeKind>{ChangeKind::ActionCreated, ChangeKind::ModifiedChanged,
                                                         ChangeKind::ActionCreated}));
    EXPECT_EQ(recorder.changes[0].action, ping);
    EXPECT_EQ(recorder.changes[0].object, main());
    EXPECT_EQ(recorder.changes[0].event, 0);
    EXPECT_EQ(recorder.changes[2].action, pong);

    struct Case {
        const char* name;
        std::function<void()> edit;
        ChangeKind kind;
        Action* action;
    };
    // Cases run in order on shared state: "break" undoes the link that "connect" made.
    const std::vector<Case> cases = {
        {"move", [&] { editor->moveActions(0, {{ping, {40, 40}}}); }, ChangeKind::ActionMoved, ping},
        {"connect", [&] { editor->connect(0, {ping, pong}); }, ChangeKind::LinkChanged, ping},
        {"comment", [&] { editor->setComment(0, pong, "note"); }, ChangeKind::CommentChanged, pong},
        {"edit", [&] { editor->editProperties(0, pong); }, ChangeKind::ActionChanged, pong},
        {"break", [&] { editor->breakConnections(0, {ping, pong}); }, ChangeKind::LinkChanged, ping},
    };
    for (const Case& each : cases) {
        recorder.changes.clear();
        each.edit();
        ASSERT_EQ(recorder.kinds(), std::vector<ChangeKind>{each.kind}) << each.name;
        EXPECT_EQ(recorder.changes[0].action, each.action) << each.name;
        // The two creations are steps 1 and 2, so the case at index i leaves 3 + i steps; "break",
        // at index 4, expects 7.
        EXPECT_EQ(editor->undoStack().count(), 3 + static_cast<int>(&each - cases.data())) << each.name;
    }
}

TEST_F(ProjectEditorTest, RemovalIsAnnouncedWhileTheActionIsStillInItsGraph)
{
    Action* ping = create(20);
    struct Witness : DocumentObserver {
        ActionGraph* graph;
        std::vector<int> positions;
        // Records the action's index at each removal event: 1 (after the start action at 0) while
        // it is still in the graph, then -1 once it is gone.
        void documentChanged(const DocumentChange& change) override
        {
            if (change.kind == ChangeKind::ActionAboutToBeRemoved || change.kind == ChangeKind::ActionRemoved)
                positions.push_back(graph->indexOf(change.action));
        }
    } witness;
    witness.graph = graph();
    document->addObserver(&witness);
    EXPECT_TRUE(editor->deleteActions(0, {ping}));
    EXPECT_EQ(witness.positions, (std::vector<int>{1, -1}));
    editor->undo();
    // Undo puts back the same Action object rather than a rebuilt one.
    EXPECT_EQ(graph()->at(1), ping);  // the same action comes back
    document->removeObserver(&witness);
}

TEST_F(ProjectEditorTest, DeletingRefusesTheStartActionAndKeepsTheOthersGoing)
{
    Action* ping = create(20);
    // The start action is refused with a message, but ping is still deleted and the call reports
    // success; only the start action remains.
    EXPECT_TRUE(editor->deleteActions(0, {graph()->startAction(), ping}));
    EXPECT_EQ(studio.messages.texts(), std::vector<std::string>{"You cannot delete the start action!"});
    EXPECT_EQ(graph()->count(), 1);
    // With nothing deleted no step is added, and the last step is still the earlier delete.
    EXPECT_FALSE(editor->deleteActions(0, {graph()->startAction()}));
    EXPECT_EQ(editor->undoStack().undoText(), "Undo Delete");
}

TEST_F(ProjectEditorTest, UndoingADeletePutsBackLinksAndReferenceCounts)
{
    Action* a = create(20);
    auto* branch = static_cast<ConditionAction*>(create(ActionType::Condition));
    Action* b = create(21);
    // Consecutive pairs are linked: start to a, a to branch, branch to b, and the repeated b links
    // b to itself.
    editor->connect(0, {graph()->startAction(), a, branch, b, b});
    editor->connectCondition(0, branch, a);
    // Deleting a drops this count by one, so undo must restore it along with every link into a.
    const int references = main()->referenceCount();
    const Bytes before = saved();

    editor->deleteActions(0, {a});
    EXPECT_EQ(graph()->startAction()->next(), nullptr);
    EXPECT_EQ(branch->conditionTarget(), nullptr);
    EXPECT_EQ(main()->referenceCount(), references - 1);

    editor->undo();
    EXPECT_EQ(graph()->startAction()->next(), a);
    EXPECT_EQ(a->next(), branch);
    EXPECT_EQ(branch->conditionTarget(), a);
    EXPECT_EQ(b->next(), b);
    EXPECT_EQ(main()->referenceCount(), references);
    EXPECT_EQ(test::hex(saved()), test::hex(before));
}

TEST_F(ProjectEditorTest, ConnectStopsAtTheFirstRefusalAndAStartTargetIsRefused)
{
    Action* a = create(20);
    Action* b = create(21);
    Action* c = create(22);
    editor->connect(0, {a, c});
    // The No answers the question asked about replacing a's link to c, which stops the whole
    // chain, so b is never linked to c.
    studio.messages.answerNext(Answer::No);  // keep a -> c
    EXPECT_FALSE(editor->connect(0, {a, b, c}));
    EXPECT_EQ(a->next(), c);
    EXPECT_EQ(b->next(), nullptr);
    EXPECT_FALSE(editor->connect(0, {a, graph()->startAction()}));
    EXPECT_EQ(studio.messages.texts().back(), "You cannot make a connection to the start action.");
    // Three creations and the first connect make four steps; refused connects add none.
    EXPECT_EQ(editor->undoStack().count(), 4);
}

TEST_F(ProjectEditorTest, APasteLandsTenUnitsAwayEachTimeAndIsOneStep)
{
    Action* a = create(20, {30, 40});
    create(21, {100, 200});
    // The start action is not copied: the clip opens with a count of 2 and two actions are pasted.
    const Bytes clip = editor->copy(0, {graph()->startAction(), a, graph()->at(2)});
    EXPECT_EQ(test::hex(Bytes(clip.begin(), clip.begin() + 4)), "02 00 00 00");

    for (int paste = 0; paste < 2; ++paste) {
        const std::vector<Action*> pasted = editor->paste(0, clip);
        ASSERT_EQ(pasted.size(), 2u);
        // Both pastes land at the same offset of 10 from the originals: {30,40} becomes {40,50}
        // and {100,200} becomes {110,210}.
        EXPECT_EQ(pasted[0]->position(), (Point{40, 50}));
        EXPECT_EQ(pasted[1]->position(), (Point{110, 210}));
        EXPECT_EQ(pasted[0]->typeCode(), 20);
    }
    // One start, two created and two pastes of two make 7; a single undo removes a whole paste,
    // leaving 5.
    EXPECT_EQ(graph()->count(), 7);
    editor->undo();
    EXPECT_EQ(graph()->count(), 5);
    // A clip cut short pastes nothing and leaves the graph unchanged.
    EXPECT_TRUE(editor->paste(0, test::bytes("05 00 00 00 14")).empty());  // damaged: nothing
    EXPECT_EQ(graph()->count(), 5);
}

TEST_F(ProjectEditorTest, AnEditThatChangesNothingIsNoStep)
{
    auto* timer = static_cast<TimerAction*>(create(ActionType::Timer));
    struct Cancelling : ActionEditorPort {
        // Returns "changed" without touching the action; the editor still adds no step because
        // nothing actually differs.
        int editTimer(TimerAction&) override { return 1; }  // "changed", as a dialog may say on Cancel
    } cancelling;
    // The port is looked up at each edit, so swapping it here affects the next editProperties
    // call.
    studio.made.back().actionEditor = &cancelling;
    const int steps = editor->undoStack().count();
    EXPECT_FALSE(editor->editProperties(0, timer));
    EXPECT_EQ(editor->undoStack().count(), steps);
    studio.made.back().actionEditor = &dialogs;
    EXPECT_TRUE(editor->editProperties(0, timer));  // an editor installed later is used
    // One CountingEditor edit adds 5 to a duration of 0.
    EXPECT_EQ(timer->duration(), 5);
}

TEST_F(ProjectEditorTest, TheDialogRightAfterANewActionIsPartOfItsStep)
{
    auto* timer = static_cast<TimerAction*>(create(ActionType::Timer));
    EXPECT_TRUE(editor->editProperties(0, timer));
    // A dialog straight after a creation joins the creation's step, so there is still one step.
    EXPECT_EQ(editor->undoStack().count(), 1);
    EXPECT_EQ(editor->undoStack().undoText(), "Undo New Action");
    EXPECT_TRUE(editor->editProperties(0, timer));  // a later edit is a step of its own
    EXPECT_EQ(editor->undoStack().undoText(), "Undo Properties");
    editor->undo();
    editor->undo();
    // Two undos remove the Properties step and then the creation, leaving only the start action.
    EXPECT_EQ(graph()->count(), 1);
}

TEST_F(ProjectEditorTest, HandEditsMarkTheProjectAsEditedSinceTheWizardAndUndoClearsIt)
{
    EXPECT_FALSE(document->wizardEdited());
    create(20);
    EXPECT_TRUE(document->wizardEdited());
    editor->undo();
    EXPECT_FALSE(document->wizardEdited());
    // Undoing the only edit clears both the wizard mark and the modified flag.
    EXPECT_FALSE(document->isModified());
}

TEST_F(ProjectEditorTest, AnObjectInUseCannotBeRemovedUntilItsActionIsDeleted)
{
    // The callback receives the proposed name and returns the name to use.
    ObjectRecord* inserted = editor->insertObject("Fake.ovix", [](const std::string& proposal) {
        EXPECT_EQ(proposal, "Fake");
        return "Banner";
    });
    ASSERT_NE(inserted, nullptr);
    EXPECT_EQ(inserted->name(), "Banner");
    EXPECT_EQ(recorder.changes.front().kind, ChangeKind::ObjectInserted);
    // This action belongs to the inserted object, which gives it a reference count of 1 and blocks
    // its removal.
    Action* uses = editor->createAction(0, inserted, 21, {0, 100});

    EXPECT_FALSE(editor->removeObject(inserted));
    EXPECT_EQ(studio.messages.texts(), std::vector<std::string>{kRemoveRefused});
    editor->deleteActions(0, {uses});
    recorder.changes.clear();
    EXPECT_TRUE(editor->removeObject(inserted));
    EXPECT_TRUE(document->insertedObjects().empty());
    // A removal that succeeds announces itself before and after.
    EXPECT_EQ(recorder.kinds(), (std::vector<ChangeKind>{ChangeKind::ObjectAboutToBeRemoved, ChangeKind::ObjectRemoved}));

    // Undo brings back the object and then its action, owned by the same record.
    editor->undo();
    // The first undo reverses the removal and the second reverses the deletion.
    ASSERT_EQ(document->insertedObjects().size(), 1u);
    EXPECT_EQ(document->insertedObjects()[0].get(), inserted);
    editor->undo();
    EXPECT_EQ(graph()->at(1)->owner(), inserted);
    EXPECT_EQ(inserted->referenceCount(), 1);
    EXPECT_EQ(test::fakeLiveActions("Fake.ovix"), 1);
}

TEST_F(ProjectEditorTest, RemovalIsRefusedSilentlyForNegativeCountsAndTheMainObject)
{
    ObjectRecord* inserted = editor->insertObject("Fake.ovix", nullptr);
    // A negative count is refused like the main object, and neither refusal shows a message.
    inserted->setReferenceCount(-1);
    EXPECT_FALSE(editor->removeObject(inserted));
    EXPECT_FALSE(editor->removeObject(main()));
    EXPECT_TRUE(studio.messages.shown.empty());
}

TEST_F(ProjectEditorTest, ObjectPropertiesAreOneStep)
{
    ObjectProperties properties{"Anim", "Ann", "Lee", "Varek", "A test", 300, 250};
    EXPECT_TRUE(editor->setObjectProperties(main(), properties));
    EXPECT_EQ(main()->name(), "Anim");
    EXPECT_EQ(document->companyName(), "Varek");
    EXPECT_EQ(main()->size(), (Size{300, 250}));
    // Applying the same properties again changes nothing, so no step is added and the call returns
    // false.
    EXPECT_FALSE(editor->setObjectProperties(main(), properties));
    editor->undo();
    EXPECT_EQ(main()->name(), "Fake");
    EXPECT_EQ(main()->size(), (Size{120, 80}));
    EXPECT_FALSE(document->isModified());
}

TEST_F(ProjectEditorTest, VariablesEditedInADialogAreOneStep)
{
    ExpressionEngine& engine = main()->engine();
    // A dialog that changes no variable adds no step.
    EXPECT_FALSE(editor->editVariables(main(), [] {}));
    EXPECT_TRUE(editor->editVariables(main(), [&] {
        engine.AddVariable("speed", "fast", 0, VariableSlot::User, -1, "0", 0);
        engine.AddVariable("size", "", 0, VariableSlot::User, -1, "0", 0);
        engine.RemoveVariable("speed");
    }));
    EXPECT_EQ(recorder.kinds().front(), ChangeKind::VariablesChanged);
    int table = -1;
    int index = -1;
    ASSERT_NE(engine.FindVariable("size", &table, &index), nullptr);
    // The net result of the dialog is one added variable; undo removes it and redo must restore
    // the same slot.
    EXPECT_EQ(index, 1);  // the slot the file and the coded expressions depend on
    editor->undo();
    EXPECT_EQ(engine.FindVariable("size"), nullptr);
    editor->redo();
    ASSERT_NE(engine.FindVariable("size", &table, &index), nullptr);
    EXPECT_EQ(index, 1);
}

TEST_F(ProjectEditorTest, VariablesEditedFromAnActionsDialogAreAStepEvenWhenTheDialogIsCancelled)
{
    auto* timer = static_cast<TimerAction*>(create(ActionType::Timer));
    // Marked saved here so that undoing the variable step returns the document to unmodified.
    markSaved();
    ExpressionEngine& engine = main()->engine();
    // The dialog's Variables... adds a variable, then the dialog is cancelled.
    struct AddingThenCancelling : ActionEditorPort {
        ExpressionEngine* engine = nullptr;
        int editTimer(TimerAction&) override
        {
            engine->AddVariable("lives", "", 0, VariableSlot::User, -1, "0", 0);
            return 0;
        }
    } cancelling;
    cancelling.engine = &engine;
    studio.made.back().actionEditor = &cancelling;
    // The dialog returns 0 and leaves the timer alone, but the added variable still makes a step
    // of its own.
    EXPECT_TRUE(editor->editProperties(0, timer));
    EXPECT_TRUE(document->isModified());
    EXPECT_EQ(editor->undoStack().undoText(), "Undo Variables");
    EXPECT_EQ(timer->duration(), 0);
    editor->undo();
    EXPECT_EQ(engine.FindVariable("lives"), nullptr);
    EXPECT_FALSE(document->isModified());

    // With the action changed as well, both are one step.
    studio.made.back().actionEditor = &dialogs;
    struct AddingThenChanging : ActionEditorPort {
        ExpressionEngine* engine = nullptr;
        ActionEditorPort* dialogs = nullptr;
        int editTimer(TimerAction& action) override
        {
            engine->AddVariable("lives", "", 0, VariableSlot::User, -1, "0", 0);
            return dialogs->editTimer(action);
        }
    } changing;
    changing.engine = &engine;
    changing.dialogs = &dialogs;
    studio.made.back().actionEditor = &changing;
    EXPECT_TRUE(editor->editProperties(0, timer));
    // A variable change together with an action change is one step, named after the properties
    // edit.
    EXPECT_EQ(editor->undoStack().undoText(), "Undo Properties");
    editor->undo();
    EXPECT_EQ(engine.FindVariable("lives"), nullptr);
    // One undo removes both the variable and the duration change.
    EXPECT_EQ(timer->duration(), 0);
}

TEST_F(ProjectEditorTest, TheWizardIsOneStepThatUndoesToTheFormerGraph)
{
    Action* mine = create(22, {50, 300});
    editor->connect(0, {graph()->startAction(), mine});
    // Saved first, so undoing the wizard must return the document to unmodified.
    markSaved();
    const Bytes before = saved();
    const std::string pageBefore = page();

    recorder.changes.clear();
    studio.messages.answerNext(Answer::Yes);
    // Passing true asks the question first; the Yes queued above lets the wizard run.
    EXPECT_TRUE(editor->runWizard(true));
    EXPECT_EQ(studio.messages.texts(), std::vector<std::string>{kWizardQuestion});
    EXPECT_EQ(recorder.changes.front().kind, ChangeKind::WizardStarting);
    EXPECT_EQ(recorder.kinds().back(), ChangeKind::WizardFinished);
    // The wizard replaces the graph, including the hand-made action, with three actions.
    EXPECT_EQ(graph()->count(), 3);
    EXPECT_EQ(graph()->at(1)->position(), (Point{10, 170}));
    EXPECT_FALSE(document->wizardEdited());
    EXPECT_EQ(studio.hints.hintWord("Playing"), 1);
    EXPECT_EQ(editor->undoStack().undoText(), "Undo Wizard");

    editor->undo();
    EXPECT_EQ(test::hex(saved()), test::hex(before));
    EXPECT_EQ(page(), pageBefore);
    // The hand edit made before the wizard is back, so the wizard mark returns along with it.
    EXPECT_TRUE(document->wizardEdited());
    EXPECT_FALSE(document->isModified());
    editor->redo();
    EXPECT_EQ(graph()->count(), 3);
}

TEST_F(ProjectEditorTest, TheWizardIsNotRunWhenTheQuestionIsAnsweredNo)
{
    create(20);
    studio.messages.answerNext(Answer::No);
    recorder.changes.clear();
    // The No stops the wizard before it raises any event or changes the graph.
    EXPECT_FALSE(editor->runWizard(true));
    EXPECT_TRUE(recorder.changes.empty());
    EXPECT_EQ(graph()->count(), 2);
    // A new project's wizard does not ask.
    EXPECT_TRUE(editor->runWizard(false));
    // Passing false skips the question, so only the earlier message was shown.
    EXPECT_EQ(studio.messages.shown.size(), 1u);
}

}  // namespace
}  // namespace tesk

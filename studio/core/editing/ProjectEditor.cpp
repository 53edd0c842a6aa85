/*
 * Carries out each user edit of the project and records it for undo. Each method changes the main
 * object's graphs or the project's objects directly, notifies the document, and packs the change
 * into an EditStep of primitives that commit pushes onto the undo stack. Action edits also add the
 * wizard-edited flag change to their step through markHandEdited, so undoing that step clears the
 * flag. m_lastCreated, m_createdAt and m_creationKey tie createAction to editProperties, so that
 * the properties dialog of a just-created action joins the "New Action" step. runWizard records
 * only the graphs, plug-in data, size and flag the wizard actually changed.
 */
#include "studio/core/editing/ProjectEditor.h"

#include "common/archive/ArchiveError.h"
#include "studio/core/actions/Action.h"
#include "studio/core/actions/ActionGraph.h"
#include "studio/core/actions/ConditionAction.h"
#include "studio/core/editing/ActionEdits.h"
#include "studio/core/editing/ClipboardRecord.h"
#include "studio/core/host/ObjectRecord.h"
#include "studio/core/ports/HintWordsPort.h"
#include "studio/core/project/ProjectDocument.h"

namespace tesk {

namespace {

// The names the Edit menu shows after "Undo " and "Redo ".
const char* const kNewAction = "New Action";
const char* const kMove = "Move";
const char* const kConnect = "Connect";
const char* const kConnectCondition = "Connect Condition";
const char* const kBreakConnection = "Break Connection";
const char* const kComment = "Comment";
const char* const kProperties = "Properties";
const char* const kPaste = "Paste";
const char* const kInsertObject = "Insert Ovix";
const char* const kRemoveObject = "Remove Ovix";
const char* const kObjectProperties = "Ovix Properties";
const char* const kVariables = "Variables";
const char* const kWizard = "Wizard";

// The first-use hint that is due once the wizard has run.
const char* const kPlayingHintWord = "Playing";

// Walks every slot of a's tables by index and compares name, help, value, lock and category. The
// first difference gives false.
bool sameSlots(const ExpressionEngine::Tables& a, const ExpressionEngine::Tables& b)
{
    for (std::size_t t = 0; t < a.size(); ++t) {
        for (std::size_t i = 0; i < a[t].size(); ++i) {
            const VariableSlot& x = a[t][i];
            const VariableSlot& y = b[t][i];
            if (x.name != y.name || x.help != y.help || x.value != y.value || x.lock != y.lock ||
                x.category != y.category)
                return false;
        }
    }
    return true;
}

// Every object's variables as they stand: a dialog opened through the editor may
// open an object's Variables dialog (the Assign and Condition dialogs do, and a
// plug-in's dialogs through the host), which edits them in place.
struct VariablesBefore {
    ObjectRecord* record;
    ExpressionEngine::Tables tables;
};

std::vector<VariablesBefore> variablesOf(ProjectDocument& document)
{
    // The main object comes first, then the inserted objects in order. Each entry copies the
    // tables as they are now.
    std::vector<VariablesBefore> all{{&document.mainObject(), document.mainObject().engine().tables()}};
    for (const auto& inserted : document.insertedObjects())
        all.push_back({inserted.get(), inserted->engine().tables()});
    return all;
}

// Adds to step an edit for each object whose variables differ from before; the
// number of them.
int addVariablesEdits(EditStep& step, ProjectDocument& document, const std::vector<VariablesBefore>& before)
{
    // Each changed object gets a VariablesEdit with its snapshot as "before" and its current
    // tables as "after". A change event is raised for it, because the dialog changed the tables
    // itself. Unchanged objects add nothing.
    int changed = 0;
    for (const VariablesBefore& object : before) {
        const ExpressionEngine::Tables& after = object.record->engine().tables();
        if (sameSlots(object.tables, after))
            continue;
        step.add(std::make_unique<VariablesEdit>(object.record, object.tables, after));
        document.notify({ChangeKind::VariablesChanged, object.record});
        ++changed;
    }
    return changed;
}

}  // namespace

ProjectEditor::ProjectEditor(ProjectDocument& document) : m_document(document), m_undo(document) {}

ProjectEditor::~ProjectEditor() = default;

// Events always refer to the main object's graphs.
ActionGraph* ProjectEditor::graph(int event) const
{
    return m_document.mainObject().eventGraph(event);
}

void ProjectEditor::commit(std::unique_ptr<EditStep> step)
{
    // Every step the editor builds reaches the undo stack through here.
    m_undo.push(std::move(step));
}

// The flag is switched on only by the first hand edit after it was clear. That step carries a
// false-to-true WizardEditedEdit, so undoing the step clears the flag again. Later edits add
// nothing.
void ProjectEditor::markHandEdited(EditStep& step)
{
    if (m_document.wizardEdited())
        return;
    m_document.setWizardEdited(true);
    step.add(std::make_unique<WizardEditedEdit>(false, true));
}

// ---- Actions -------------------------------------------------------------------------------

Action* ProjectEditor::createAction(int event, ActionOwner* owner, int typeCode, Point position, Action* connectFrom)
{
    ActionGraph* g = graph(event);
    // A missing graph, a null owner or a request for a start action creates nothing and returns
    // null.
    if (!g || !owner || typeCode == ActionType::Start)
        return nullptr;
    const GraphRef ref{&m_document.mainObject(), event};
    // The dialog that usually follows a new action joins its step.
    auto step = std::make_unique<EditStep>(kNewAction, --m_creationKey);

    Action* created = g->CreateAction(owner, typeCode, position.x, position.y);
    // The new action is taken to be the graph's last, and its position is that index.
    const int index = g->count() - 1;
    step->add(PresenceEdit::appeared(ref, index));
    m_document.notify({ChangeKind::ActionCreated, ref.object, event, created});

    const int from = g->indexOf(connectFrom);
    // The link is made only when connectFrom is in this graph, has no next action yet and Connect
    // accepts the link. The LinkEdit records it as going from -1 to the new index.
    if (from >= 0 && !connectFrom->next() && connectFrom->Connect(created)) {
        step->add(std::make_unique<LinkEdit>(ref, from, LinkEdit::Link::Next, -1, index));
        m_document.notify({ChangeKind::LinkChanged, ref.object, event, connectFrom});
    }
    markHandEdited(*step);
    commit(std::move(step));
    // Remembers the action and the undo index just after its step, so editProperties can tell that
    // nothing was pushed or undone since.
    m_lastCreated = created;
    m_createdAt = m_undo.index();
    return created;
}

bool ProjectEditor::deleteActions(int event, const std::vector<Action*>& actions, const std::string& stepName)
{
    ActionGraph* g = graph(event);
    if (!g)
        return false;
    const GraphRef ref{&m_document.mainObject(), event};
    auto step = std::make_unique<EditStep>(stepName);
    for (Action* action : actions) {
        // Start actions are never removed. The graph is told of the refusal, and the rest of the
        // selection is still deleted.
        if (action && action->isStart()) {
            g->refuseStartRemoval();
            continue;
        }
        const int index = g->indexOf(action);
        // Each PresenceEdit removes its action at once, so the next index is looked up in the
        // graph after the earlier removals. That is the state its primitive will be replayed in.
        // Index 0 and actions not found are skipped.
        if (index > 0)
            step->add(PresenceEdit::disappeared(m_document, ref, index));
    }
    // When nothing was deleted, no step is committed and the call reports false.
    if (step->empty())
        return false;
    markHandEdited(*step);
    commit(std::move(step));
    return true;
}

void ProjectEditor::moveActions(int event, const std::vector<std::pair<Action*, Point>>& moves, int runKey)
{
    ActionGraph* g = graph(event);
    if (!g)
        return;
    const GraphRef ref{&m_document.mainObject(), event};
    // runKey is passed to the step as its key, as the creation key is.
    auto step = std::make_unique<EditStep>(kMove, runKey);
    for (const auto& [action, to] : moves) {
        const int index = g->indexOf(action);
        // Actions not in this graph, or already at their target, add no MoveEdit.
        if (index < 0 || action->position() == to)
            continue;
        const Point from = action->position();
        action->MoveTo(to.x, to.y);
        step->add(std::make_unique<MoveEdit>(ref, index, from, to));
        m_document.notify({ChangeKind::ActionMoved, ref.object, event, action});
    }
    if (step->empty())
        return;
    markHandEdited(*step);
    commit(std::move(step));
}

bool ProjectEditor::connect(int event, const std::vector<Action*>& chain)
{
    ActionGraph* g = graph(event);
    if (!g)
        return false;
    const GraphRef ref{&m_document.mainObject(), event};
    auto step = std::make_unique<EditStep>(kConnect);
    // Links each element to the one after it, so A, B, C becomes A to B and B to C. The first pair
    // that is out of the graph or that Connect refuses ends the run, and the links made before it
    // are kept.
    for (std::size_t i = 1; i < chain.size(); ++i) {
        Action* from = chain[i - 1];
        Action* to = chain[i];
        const int fromIndex = g->indexOf(from);
        const int toIndex = g->indexOf(to);
        if (fromIndex < 0 || toIndex < 0)
            break;
        // The old next action's position is read before Connect replaces it. When it already
        // equals the target, the pair needs no edit.
        const int before = g->indexOf(from->next());
        if (!from->Connect(to))
            break;
        if (before == toIndex)
            continue;
        step->add(std::make_unique<LinkEdit>(ref, fromIndex, LinkEdit::Link::Next, before, toIndex));
        m_document.notify({ChangeKind::LinkChanged, ref.object, event, from});
    }
    if (step->empty())
        return false;
    markHandEdited(*step);
    commit(std::move(step));
    return true;
}

bool ProjectEditor::connectCondition(int event, ConditionAction* condition, Action* target)
{
    ActionGraph* g = graph(event);
    const int index = g ? g->indexOf(condition) : -1;
    const int targetIndex = g ? g->indexOf(target) : -1;
    if (index < 0 || targetIndex < 0)
        return false;
    const int before = g->indexOf(condition->conditionTarget());
    // A refused target, or one equal to the current target, leaves no step and returns false.
    if (!condition->SetConditionTarget(target) || before == targetIndex)
        return false;
    const GraphRef ref{&m_document.mainObject(), event};
    auto step = std::make_unique<EditStep>(kConnectCondition);
    step->add(std::make_unique<LinkEdit>(ref, index, LinkEdit::Link::ConditionTarget, before, targetIndex));
    m_document.notify({ChangeKind::LinkChanged, ref.object, event, condition});
    markHandEdited(*step);
    commit(std::move(step));
    return true;
}

bool ProjectEditor::breakConnections(int event, const std::vector<Action*>& chain)
{
    ActionGraph* g = graph(event);
    if (!g)
        return false;
    const GraphRef ref{&m_document.mainObject(), event};
    auto step = std::make_unique<EditStep>(kBreakConnection);
    // Pairs whose first action is not in the graph, or that Disconnect refuses, are skipped, and
    // the rest are still tried.
    for (std::size_t i = 0; i + 1 < chain.size(); ++i) {
        Action* from = chain[i];
        const int index = g->indexOf(from);
        if (index < 0)
            continue;
        auto* condition = dynamic_cast<ConditionAction*>(from);
        const int nextBefore = g->indexOf(from->next());
        const int targetBefore = condition ? g->indexOf(condition->conditionTarget()) : -1;
        // Disconnect may clear the next link, the condition target, or both. Both are read before
        // and after, and a LinkEdit is added only for each link that actually changed.
        if (!from->Disconnect(chain[i + 1]))
            continue;
        const int nextAfter = g->indexOf(from->next());
        const int targetAfter = condition ? g->indexOf(condition->conditionTarget()) : -1;
        if (nextAfter != nextBefore)
            step->add(std::make_unique<LinkEdit>(ref, index, LinkEdit::Link::Next, nextBefore, nextAfter));
        if (targetAfter != targetBefore)
            step->add(
                std::make_unique<LinkEdit>(ref, index, LinkEdit::Link::ConditionTarget, targetBefore, targetAfter));
        m_document.notify({ChangeKind::LinkChanged, ref.object, event, from});
    }
    if (step->empty())
        return false;
    markHandEdited(*step);
    commit(std::move(step));
    return true;
}

bool ProjectEditor::setComment(int event, Action* action, const std::string& comment)
{
    ActionGraph* g = graph(event);
    const int index = g ? g->indexOf(action) : -1;
    // An action not in this graph, or a comment equal to the current one, changes nothing.
    if (index < 0 || action->comment() == comment)
        return false;
    const GraphRef ref{&m_document.mainObject(), event};
    auto step = std::make_unique<EditStep>(kComment);
    // The old comment is captured into the edit before setComment overwrites it.
    step->add(std::make_unique<CommentEdit>(ref, index, action->comment(), comment));
    action->setComment(comment);
    m_document.notify({ChangeKind::CommentChanged, ref.object, event, action});
    markHandEdited(*step);
    commit(std::move(step));
    return true;
}

bool ProjectEditor::editProperties(int event, Action* action)
{
    ActionGraph* g = graph(event);
    const int index = g ? g->indexOf(action) : -1;
    if (index < 0)
        return false;
    const Bytes before = record_bytes::ofAction(*action);
    // Every object's variables are saved, because the dialog may open a Variables dialog for any
    // object.
    const std::vector<VariablesBefore> variablesBefore = variablesOf(m_document);
    const bool answeredChanged = action->EditProperties() != 0;
    Bytes after = record_bytes::ofAction(*action);
    // A dialog may answer "changed" on Cancel (the Border dialog does): only a
    // record that differs is a change. Variables edited from the dialog are
    // changes of their own, kept also when the dialog is cancelled.
    const bool actionChanged = answeredChanged && after != before;
    const GraphRef ref{&m_document.mainObject(), event};
    // True only for the last created action when the undo index has not moved since its creation
    // and nothing waits to be redone. Its record change then joins the "New Action" step under the
    // same key.
    const bool justCreated =
        actionChanged && action == m_lastCreated && m_undo.index() == m_createdAt && !m_undo.canRedo();
    // A step with only variable changes is named Variables. Changes to variables alone do not mark
    // the project as hand edited.
    auto step = justCreated      ? std::make_unique<EditStep>(kNewAction, m_creationKey)
                : actionChanged ? std::make_unique<EditStep>(kProperties)
                                : std::make_unique<EditStep>(kVariables);
    if (actionChanged) {
        step->add(std::make_unique<RecordEdit>(ref, index, before, std::move(after)));
        m_document.notify({ChangeKind::ActionChanged, ref.object, event, action});
        markHandEdited(*step);
    }
    const int variablesChanged = addVariablesEdits(*step, m_document, variablesBefore);
    // A cancelled dialog that changed no variables leaves no step.
    if (!actionChanged && variablesChanged == 0)
        return false;
    // After one joined dialog, a second properties edit of the same action makes its own
    // Properties step.
    if (actionChanged)
        m_lastCreated = nullptr;
    commit(std::move(step));
    return true;
}

Bytes ProjectEditor::copy(int event, const std::vector<Action*>& selection)
{
    ActionGraph* g = graph(event);
    // With no graph for the event, the copy is empty bytes.
    return g ? clipboard_record::encode(*g, selection) : Bytes();
}

std::vector<Action*> ProjectEditor::paste(int event, const Bytes& record)
{
    ActionGraph* g = graph(event);
    if (!g)
        return {};
    std::vector<std::unique_ptr<Action>> decoded;
    try {
        // A damaged record pastes nothing. decode has already destroyed the actions it read, and
        // no step is made.
        decoded = clipboard_record::decode(m_document, &m_document.mainObject(), record);
    } catch (const ArchiveError&) {
        return {};
    }
    const GraphRef ref{&m_document.mainObject(), event};
    auto step = std::make_unique<EditStep>(kPaste);
    std::vector<Action*> pasted;
    for (auto& action : decoded) {
        const int index = g->count();
        // Each action is appended at the end with no links, and the edit records that position as
        // appeared.
        Action* put = g->putAction(index, std::move(action), DetachedLinks());
        step->add(PresenceEdit::appeared(ref, index));
        m_document.notify({ChangeKind::ActionCreated, ref.object, event, put});
        pasted.push_back(put);
    }
    if (step->empty())
        return {};
    markHandEdited(*step);
    commit(std::move(step));
    return pasted;
}

// ---- Objects -------------------------------------------------------------------------------

ObjectRecord* ProjectEditor::insertObject(const std::string& path,
                                          const std::function<std::string(const std::string&)>& chooseName)
{
    // insertObjectCommand has already put the object into the project. The step only records it as
    // appeared at its position.
    ObjectRecord* record = m_document.insertObjectCommand(path);
    if (!record)
        return nullptr;
    const std::string proposal = record->className();
    // The class name is the proposed name. chooseName, when given, returns the name actually used.
    record->setName(chooseName ? chooseName(proposal) : proposal);
    auto step = std::make_unique<EditStep>(kInsertObject);
    step->add(ObjectPresenceEdit::appeared(m_document.objectPosition(record)));
    m_document.notify({ChangeKind::ObjectInserted, record});
    commit(std::move(step));
    return record;
}

bool ProjectEditor::removeObject(ObjectRecord* record)
{
    if (!m_document.canRemoveObject(record))
        return false;
    auto step = std::make_unique<EditStep>(kRemoveObject);
    // The edit takes the object out now and owns it until undo puts it back.
    step->add(ObjectPresenceEdit::disappeared(m_document, record));
    commit(std::move(step));
    return true;
}

bool ProjectEditor::setObjectProperties(ObjectRecord* record, const ObjectProperties& properties)
{
    if (!record)
        return false;
    const ObjectProperties before = PropertiesEdit::current(m_document, *record);
    // The properties are applied first and then read back. Only the values the object keeps are
    // compared and stored, so a non-main object counts only a name change.
    PropertiesEdit::apply(m_document, *record, properties);
    const ObjectProperties after = PropertiesEdit::current(m_document, *record);
    if (after == before)
        return false;
    auto step = std::make_unique<EditStep>(kObjectProperties);
    step->add(std::make_unique<PropertiesEdit>(record, before, after));
    m_document.notify({ChangeKind::ObjectChanged, record});
    commit(std::move(step));
    return true;
}

bool ProjectEditor::editVariables(ObjectRecord* record, const std::function<void()>& runDialog)
{
    if (!record || !runDialog)
        return false;
    // Only this object's tables are saved. Variables that the dialog changes on other objects are
    // not recorded.
    const std::vector<VariablesBefore> before{{record, record->engine().tables()}};
    runDialog();
    auto step = std::make_unique<EditStep>(kVariables);
    if (addVariablesEdits(*step, m_document, before) == 0)
        return false;
    commit(std::move(step));
    return true;
}

bool ProjectEditor::runWizard(bool askFirst)
{
    // The question is asked only when the caller wants it and the actions were hand edited. A
    // refusal leaves everything untouched.
    const bool asked = askFirst && m_document.wizardEdited();
    if (asked && !m_document.confirmWizard())
        return false;
    ObjectRecord& main = m_document.mainObject();
    std::vector<Bytes> graphsBefore;
    // Every graph, the plug-in data, the size and the flag are saved before the run, so that only
    // what the wizard changed is recorded.
    for (int event = 0; event < main.graphCount(); ++event)
        graphsBefore.push_back(record_bytes::ofGraph(*main.eventGraph(event)));
    const Bytes dataBefore = record_bytes::ofPluginData(main);
    const Size sizeBefore = main.size();
    const bool editedBefore = m_document.wizardEdited();

    m_document.notify({ChangeKind::WizardStarting});
    m_document.resetWizardChains();
    const int finished = main.runWizard();
    m_document.resetWizardChains();
    if (HintWordsPort* hints = m_document.ports().hints)
        hints->markDue(kPlayingHintWord);
    // After a confirmed run that finished, the wizard's result replaces the hand edits, so the
    // flag is cleared.
    if (asked && finished)
        m_document.setWizardEdited(false);

    auto step = std::make_unique<EditStep>(kWizard);
    for (int event = 0; event < main.graphCount(); ++event) {
        Bytes after = record_bytes::ofGraph(*main.eventGraph(event));
        // Graphs whose bytes are the same before and after get no GraphEdit.
        if (after != graphsBefore[static_cast<std::size_t>(event)])
            step->add(std::make_unique<GraphEdit>(GraphRef{&main, event},
                                                  std::move(graphsBefore[static_cast<std::size_t>(event)]),
                                                  std::move(after)));
    }
    Bytes dataAfter = record_bytes::ofPluginData(main);
    const Size sizeAfter = main.size();
    if (dataAfter != dataBefore || !(sizeAfter == sizeBefore))
        step->add(std::make_unique<PluginDataEdit>(&main, dataBefore, sizeBefore, std::move(dataAfter), sizeAfter));
    if (m_document.wizardEdited() != editedBefore)
        step->add(std::make_unique<WizardEditedEdit>(editedBefore, m_document.wizardEdited()));
    m_document.notify({ChangeKind::WizardFinished});
    commit(std::move(step));
    // The step is committed whatever the wizard returned; the result only decides the return
    // value.
    return finished != 0;
}

}  // namespace tesk

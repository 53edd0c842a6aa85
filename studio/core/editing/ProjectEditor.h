#pragma once

#include "studio/core/actions/Geometry.h"
#include "studio/core/editing/ObjectEdits.h"
#include "studio/core/editing/RecordBytes.h"
#include "studio/core/editing/UndoStack.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace tesk {

class Action;
class ActionGraph;
class ActionOwner;
class ConditionAction;
class EditStep;
class ObjectRecord;
class ProjectDocument;

// The one way in which a project changes while the user edits it. Every
// operation makes its change, records it as one undo step, marks the document
// modified and tells the document's observers what changed. Questions and
// refusals go through the document's message port, as the graph's own
// operations ask them. Events are named by their number; the actions are those
// of the main object's graph of that event.
class ProjectEditor {
public:
    explicit ProjectEditor(ProjectDocument& document);
    ~ProjectEditor();
    ProjectEditor(const ProjectEditor&) = delete;
    ProjectEditor& operator=(const ProjectEditor&) = delete;

    ProjectDocument& document() { return m_document; }
    UndoStack& undoStack() { return m_undo; }
    void undo() { m_undo.undo(); }
    void redo() { m_undo.redo(); }
    // The project was saved or loaded: this state is the unmodified one.
    void markSaved() { m_undo.setClean(); }

    // ---- Actions ---------------------------------------------------------------------
    ActionGraph* graph(int event) const;
    // Creates an action of owner's type at position; when connectFrom is given and
    // has no successor, links it to the new action. One step "New Action".
    Action* createAction(int event, ActionOwner* owner, int typeCode, Point position, Action* connectFrom = nullptr);
    // Deletes the actions in order; the start action is refused with its message and
    // the others go. One step; false when nothing was deleted.
    bool deleteActions(int event, const std::vector<Action*>& actions, const std::string& stepName = "Delete");
    // Moves actions to new top-left corners. Moves with the same nonzero run key
    // that follow each other are one step (a run of arrow-key presses).
    void moveActions(int event, const std::vector<std::pair<Action*, Point>>& moves, int runKey = 0);
    // Links each action to the next one in the list, stopping at the first
    // refusal; one step "Connect" of the links made. False when none was made.
    bool connect(int event, const std::vector<Action*>& chain);
    bool connectCondition(int event, ConditionAction* condition, Action* target);
    // Breaks the link between each action and the next one in the list; false
    // when nothing changed.
    bool breakConnections(int event, const std::vector<Action*>& chain);
    bool setComment(int event, Action* action, const std::string& comment);
    // Opens the action's properties dialog; one step when it changed something
    // (part of the step that created the action when nothing came between).
    bool editProperties(int event, Action* action);

    // The clipboard record of the selected actions (the start action left out).
    Bytes copy(int event, const std::vector<Action*>& selection);
    // Appends the actions of a clipboard record, owned by the main object; the
    // empty list (and no change) when the record is damaged or empty.
    std::vector<Action*> paste(int event, const Bytes& record);

    // ---- Objects ---------------------------------------------------------------------
    // Inserts an object from a plug-in file (asking nothing of its own) and names it
    // with chooseName (the Name dialog, given the proposal); one step "Insert Ovix".
    // Null (after "Unable to load ...") when the file is no plug-in.
    ObjectRecord* insertObject(const std::string& path,
                               const std::function<std::string(const std::string& proposal)>& chooseName);
    // Removes an inserted object unless actions use it (refused with its message).
    bool removeObject(ObjectRecord* record);
    bool setObjectProperties(ObjectRecord* record, const ObjectProperties& properties);
    // Runs a dialog that edits the object's variables; one step when they changed.
    bool editVariables(ObjectRecord* record, const std::function<void()>& runDialog);
    // Runs the main plug-in's wizard, asking first (when askFirst) if actions were
    // edited by hand; one step "Wizard" for everything it changed.
    bool runWizard(bool askFirst);

private:
    class StepBuilder;

    void commit(std::unique_ptr<EditStep> step);
    // Hand edits of actions mark the project as edited since the wizard ran.
    void markHandEdited(EditStep& step);

    ProjectDocument& m_document;
    UndoStack m_undo;
    // The action created last, the history's index after it and its step's merge key.
    Action* m_lastCreated = nullptr;
    int m_createdAt = -1;
    int m_creationKey = 0;
};

}  // namespace tesk

#pragma once

namespace tesk {

class Action;
class ObjectRecord;

// What changed in a project. Every change made through the editing layer is
// announced with one of these, naming the object, event and action concerned.
enum class ChangeKind {
    ActionCreated,           // action: the new action (also one put back by Undo)
    ActionAboutToBeRemoved,  // action: still in its graph
    ActionRemoved,           // action: taken out (not to be used any more)
    ActionMoved,
    ActionChanged,           // its fields, after its dialog or an Undo of one
    LinkChanged,             // action: the one whose outgoing link changed
    CommentChanged,
    GraphReplaced,           // every action of the event was replaced (wizard and its Undo)
    ObjectInserted,
    ObjectAboutToBeRemoved,
    ObjectRemoved,
    ObjectChanged,           // name, size, summary or the plug-in's own data
    VariablesChanged,
    ModifiedChanged,
    UndoStackChanged,        // what Undo and Redo would do changed
    FileLoaded,
    WizardStarting,
    WizardFinished,
};

struct DocumentChange {
    ChangeKind kind;
    ObjectRecord* object = nullptr;
    int event = -1;
    Action* action = nullptr;
};

}  // namespace tesk

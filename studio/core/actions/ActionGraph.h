#pragma once

#include "studio/core/actions/Action.h"
#include "studio/core/actions/Geometry.h"

#include <memory>
#include <string>
#include <vector>

namespace tesk {

class Archive;
class ObjectRecord;
class StartAction;

// The actions of one event of one object. Element 0 is always the start action;
// the graph owns every action and keeps the links inside itself.
class ActionGraph {
public:
    static constexpr Point kStartPosition{10, 10};

    // Creates the start action at (10, 10).
    ActionGraph(ObjectRecord* owner, int eventIndex);
    ~ActionGraph();
    ActionGraph(const ActionGraph&) = delete;
    ActionGraph& operator=(const ActionGraph&) = delete;

    ObjectRecord* owner() const { return m_owner; }
    int eventIndex() const { return m_eventIndex; }
    StartAction* startAction() const;
    const std::vector<std::unique_ptr<Action>>& actions() const { return m_actions; }
    int count() const { return static_cast<int>(m_actions.size()); }
    Action* at(int index) const { return m_actions[static_cast<std::size_t>(index)].get(); }

    // Creates an action of owner at (x, y) and appends it; code -1 answers the
    // existing start action. Views get hint 7.
    Action* CreateAction(ObjectRecord* owner, int typeCode, int x, int y, const void* init = nullptr);
    // Refuses the start action with a message; otherwise clears every link to the
    // action, destroys it, marks the document modified and sends hint 8.
    void RemoveAction(Action* action);
    // Destroys every action and creates a new start action at (10, 10), which the
    // views learn with hint 7 (the wizard's restart).
    void Restart();

    Action* FindById(int id) const;
    // The topmost action whose box holds the point, or null.
    Action* HitTest(Point point) const;
    // Edits the action at the point; beeps when there is none.
    bool EditAt(Point point);
    // The largest right and bottom edges of the boxes.
    Size GetExtent() const;
    // Mode 0: more than the start action; otherwise: the start action has a next link.
    bool HasActions(int mode) const;
    void DrawAll(DrawingContext& dc);
    // Renumbers ids by array position.
    void Renumber();

    // Stores or loads the graph record. Throws ArchiveError.
    void Serialize(Archive& archive);

    // The PARAM line of this event for the applet page, or the empty text when an
    // expression failed to convert.
    std::string GenerateParam();
    // The records of the chain starting at first; used for the inline chain of a
    // condition target as well.
    std::string GenerateChain(Action* first, bool topLevel);

    // Insertion point and last appended action of the wizard's AppendWizardAction.
    Point wizardInsertion() const { return m_wizardInsertion; }
    void setWizardInsertion(Point point) { m_wizardInsertion = point; }
    Action* wizardLast() const { return m_wizardLast; }
    void setWizardLast(Action* action) { m_wizardLast = action; }

private:
    void appendChain(std::string& text, Action* first, bool topLevel);
    void notify(int hint) const;
    void markModified() const;
    void loadActions(Archive& archive);
    void destroyActions();

    std::vector<std::unique_ptr<Action>> m_actions;
    ObjectRecord* m_owner;
    int m_eventIndex;
    int m_counter = 0;
    Point m_wizardInsertion{10, 10};
    Action* m_wizardLast = nullptr;
};

}  // namespace tesk

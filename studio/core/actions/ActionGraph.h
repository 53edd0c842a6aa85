#pragma once

#include "studio/core/actions/Action.h"
#include "studio/core/actions/Geometry.h"

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

namespace tesk {

class Archive;
class ActionOwner;
class StartAction;
class ConditionAction;

// Where the links of an action taken out of its graph pointed, by position, so
// that putting it back restores them.
struct DetachedLinks {
    struct Incoming {
        int from = -1;
        bool conditionTarget = false;
    };
    int next = -1;
    int conditionTarget = -1;
    // Links of other actions to it, by their positions while it was in the graph.
    std::vector<Incoming> incoming;
};

// The actions of one event of one object. Element 0 is always the start action;
// the graph owns every action and keeps the links inside itself. The graph is
// plain data: it tells no one of its changes and marks nothing modified; the
// project's editing layer does both around every change it makes.
class ActionGraph {
public:
    static constexpr Point kStartPosition{10, 10};

    // Creates the start action at (10, 10).
    ActionGraph(ActionOwner* owner, int eventIndex);
    ~ActionGraph();
    ActionGraph(const ActionGraph&) = delete;
    ActionGraph& operator=(const ActionGraph&) = delete;

    ActionOwner* owner() const { return m_owner; }
    int eventIndex() const { return m_eventIndex; }
    StartAction* startAction() const;
    const std::vector<std::unique_ptr<Action>>& actions() const { return m_actions; }
    int count() const { return static_cast<int>(m_actions.size()); }
    Action* at(int index) const { return m_actions[static_cast<std::size_t>(index)].get(); }

    // Creates an action of owner at (x, y) and appends it; code -1 answers the
    // existing start action.
    Action* CreateAction(ActionOwner* owner, int typeCode, int x, int y, const void* init = nullptr);
    // Refuses the start action with a message; otherwise clears every link to the
    // action and destroys it.
    void RemoveAction(Action* action);
    // Shows "You cannot delete the start action!".
    void refuseStartRemoval() const;
    // Destroys every action and creates a new start action at (10, 10) (the
    // wizard's restart).
    void Restart();

    // The position of an action in the graph, or -1.
    int indexOf(const Action* action) const;
    // The action at a position, or null outside the graph.
    Action* actionAt(int index) const;
    // Takes the action at index out of the graph (it must not be the start action):
    // every link to it is cleared, its own links are cleared, and all of them are
    // described in links; it no longer counts as a reference to its owner.
    std::unique_ptr<Action> takeAction(int index, DetachedLinks& links);
    // Puts a taken action back at index (the graph being as it was when it was
    // taken) and restores its links and its reference.
    Action* putAction(int index, std::unique_ptr<Action> action, const DetachedLinks& links);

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
    // GenerateParam appended to page: a big graph's line is not copied again.
    void AppendParam(std::string& page);
    // The records of the chain starting at first; used for the inline chain of a
    // condition target as well.
    std::string GenerateChain(Action* first, bool topLevel);


private:
    // A condition's last parameter, the id of its next action, which is numbered
    // after the condition's inline chain: filled in at offset once the walk is done.
    struct PendingReference {
        std::size_t offset;
        const ConditionAction* condition;
    };
    // The marks of one walk over the chains: the actions already written and the
    // position counter (negative while numbering is off), with the references
    // left to fill in while numbering.
    struct ChainWalk {
        std::unordered_set<const Action*> visited;
        int counter = -1;
        std::vector<PendingReference> pending;

        bool numbering() const { return counter >= 0; }
        // While numbering, every id starts at -1 and a written action has its
        // position: the ids are the marks, and no set is needed.
        bool written(const Action* action) const
        {
            return numbering() ? action->id() >= 0 : visited.count(action) != 0;
        }
        void markWritten(Action* action)
        {
            if (numbering())
                action->setId(counter++);
            else
                visited.insert(action);
        }
    };
    // Puts each pending reference in at its place of text.
    static void insertPending(std::string& text, const std::vector<PendingReference>& pending);
    void appendChain(std::string& text, Action* first, bool topLevel, ChainWalk& chain);
    void loadActions(Archive& archive);
    void destroyActions();

    std::vector<std::unique_ptr<Action>> m_actions;
    ActionOwner* m_owner;
    int m_eventIndex;
};

}  // namespace tesk

#pragma once

#include "studio/core/actions/ActionGraph.h"
#include "studio/core/actions/Geometry.h"
#include "studio/core/editing/EditPrimitive.h"
#include "studio/core/editing/RecordBytes.h"

#include <memory>
#include <string>

namespace tesk {

class Action;
class ObjectRecord;

// An event graph of an object, named so that it survives the graph's actions
// being replaced.
struct GraphRef {
    ObjectRecord* object = nullptr;
    int event = 0;

    ActionGraph& graph() const;
};

// An action moved from one top-left to another.
class MoveEdit : public EditPrimitive {
public:
    MoveEdit(GraphRef graph, int index, Point from, Point to) : m_graph(graph), m_index(index), m_from(from), m_to(to) {}

    void undo(ProjectDocument& document) override { moveTo(document, m_from); }
    void redo(ProjectDocument& document) override { moveTo(document, m_to); }

private:
    void moveTo(ProjectDocument& document, Point position);

    GraphRef m_graph;
    int m_index;
    Point m_from;
    Point m_to;
};

// The next link, or a Condition's condition target, of one action changed; the
// targets are positions in the graph, -1 for none.
class LinkEdit : public EditPrimitive {
public:
    enum class Link { Next, ConditionTarget };

    LinkEdit(GraphRef graph, int index, Link link, int from, int to)
        : m_graph(graph), m_index(index), m_link(link), m_from(from), m_to(to)
    {
    }

    void undo(ProjectDocument& document) override { setTarget(document, m_from); }
    void redo(ProjectDocument& document) override { setTarget(document, m_to); }

private:
    void setTarget(ProjectDocument& document, int target);

    GraphRef m_graph;
    int m_index;
    Link m_link;
    int m_from;
    int m_to;
};

class CommentEdit : public EditPrimitive {
public:
    CommentEdit(GraphRef graph, int index, std::string from, std::string to)
        : m_graph(graph), m_index(index), m_from(std::move(from)), m_to(std::move(to))
    {
    }

    void undo(ProjectDocument& document) override { setComment(document, m_from); }
    void redo(ProjectDocument& document) override { setComment(document, m_to); }
    std::size_t cost() const override { return sizeof(*this) + m_from.size() + m_to.size(); }

private:
    void setComment(ProjectDocument& document, const std::string& comment);

    GraphRef m_graph;
    int m_index;
    std::string m_from;
    std::string m_to;
};

// The fields of one action replaced (its dialog): its records before and after.
class RecordEdit : public EditPrimitive {
public:
    RecordEdit(GraphRef graph, int index, Bytes before, Bytes after)
        : m_graph(graph), m_index(index), m_before(std::move(before)), m_after(std::move(after))
    {
    }

    void undo(ProjectDocument& document) override { read(document, m_before); }
    void redo(ProjectDocument& document) override { read(document, m_after); }
    std::size_t cost() const override { return sizeof(*this) + m_before.size() + m_after.size(); }

private:
    void read(ProjectDocument& document, const Bytes& record);

    GraphRef m_graph;
    int m_index;
    Bytes m_before;
    Bytes m_after;
};

// An action put into a graph (created, pasted) or taken out (deleted). While it
// is out, this edit owns it, with its links kept as positions.
class PresenceEdit : public EditPrimitive {
public:
    // An action that is in the graph at index now; the edit made it appear.
    static std::unique_ptr<PresenceEdit> appeared(GraphRef graph, int index);
    // Takes the action at index out of the graph now; the edit made it disappear.
    static std::unique_ptr<PresenceEdit> disappeared(ProjectDocument& document, GraphRef graph, int index);

    void undo(ProjectDocument& document) override { m_presentAfter ? take(document) : put(document); }
    void redo(ProjectDocument& document) override { m_presentAfter ? put(document) : take(document); }
    std::size_t cost() const override;
    void releaseActions() override { m_held.reset(); }

private:
    PresenceEdit(GraphRef graph, int index, bool presentAfter)
        : m_graph(graph), m_index(index), m_presentAfter(presentAfter)
    {
    }
    void put(ProjectDocument& document);
    void take(ProjectDocument& document);

    GraphRef m_graph;
    int m_index;
    bool m_presentAfter;
    std::unique_ptr<Action> m_held;
    DetachedLinks m_links;
};

// Every action of an event replaced at once (the wizard rebuilds an event).
class GraphEdit : public EditPrimitive {
public:
    GraphEdit(GraphRef graph, Bytes before, Bytes after)
        : m_graph(graph), m_before(std::move(before)), m_after(std::move(after))
    {
    }

    void undo(ProjectDocument& document) override { read(document, m_before); }
    void redo(ProjectDocument& document) override { read(document, m_after); }
    std::size_t cost() const override { return sizeof(*this) + m_before.size() + m_after.size(); }

private:
    void read(ProjectDocument& document, const Bytes& record);

    GraphRef m_graph;
    Bytes m_before;
    Bytes m_after;
};

}  // namespace tesk

/*
 * Undo primitives for single actions and whole event graphs. Each one finds its action again by
 * GraphRef and position when it is replayed, changes it, then raises the matching change event on
 * the document. GraphRef::graph looks the graph up on every call, so no primitive keeps a graph
 * pointer across replays. PresenceEdit is the only one that holds an action: take moves the action
 * and its links into the edit, and put hands both back to the graph at the same position.
 */
#include "studio/core/editing/ActionEdits.h"

#include "studio/core/actions/Action.h"
#include "studio/core/actions/ConditionAction.h"
#include "studio/core/host/ObjectRecord.h"
#include "studio/core/project/ProjectDocument.h"

namespace tesk {

namespace {

// A taken action holds about this much beside its own object (its handle's data).
constexpr std::size_t kActionCost = 256;

}  // namespace

ActionGraph& GraphRef::graph() const
{
    // Resolved on each call through the object, so a graph whose actions were all replaced is
    // still found.
    return *object->eventGraph(event);
}

void MoveEdit::moveTo(ProjectDocument& document, Point position)
{
    Action* action = m_graph.graph().at(m_index);
    action->MoveTo(position.x, position.y);
    document.notify({ChangeKind::ActionMoved, m_graph.object, m_graph.event, action});
}

void LinkEdit::setTarget(ProjectDocument& document, int target)
{
    ActionGraph& graph = m_graph.graph();
    Action* action = graph.at(m_index);
    // The target position is turned back into an action here; LinkEdit stores -1 for "no link".
    Action* targetAction = graph.actionAt(target);
    if (m_link == Link::Next)
        action->setNext(targetAction);
    else
        static_cast<ConditionAction*>(action)->setConditionTargetLink(targetAction);
    document.notify({ChangeKind::LinkChanged, m_graph.object, m_graph.event, action});
}

void CommentEdit::setComment(ProjectDocument& document, const std::string& comment)
{
    Action* action = m_graph.graph().at(m_index);
    action->setComment(comment);
    document.notify({ChangeKind::CommentChanged, m_graph.object, m_graph.event, action});
}

void RecordEdit::read(ProjectDocument& document, const Bytes& record)
{
    Action* action = m_graph.graph().at(m_index);
    record_bytes::readAction(document, *action, record);
    document.notify({ChangeKind::ActionChanged, m_graph.object, m_graph.event, action});
}

std::unique_ptr<PresenceEdit> PresenceEdit::appeared(GraphRef graph, int index)
{
    return std::unique_ptr<PresenceEdit>(new PresenceEdit(graph, index, true));
}

std::unique_ptr<PresenceEdit> PresenceEdit::disappeared(ProjectDocument& document, GraphRef graph, int index)
{
    std::unique_ptr<PresenceEdit> edit(new PresenceEdit(graph, index, false));
    // The action leaves the graph at once, so the edit is created in its "after" state like every
    // primitive.
    edit->take(document);
    return edit;
}

void PresenceEdit::put(ProjectDocument& document)
{
    // The held action and its kept links go back in at the position they were taken from; m_held
    // is empty afterwards.
    Action* action = m_graph.graph().putAction(m_index, std::move(m_held), m_links);
    document.notify({ChangeKind::ActionCreated, m_graph.object, m_graph.event, action});
}

void PresenceEdit::take(ProjectDocument& document)
{
    ActionGraph& graph = m_graph.graph();
    Action* action = graph.at(m_index);
    // Listeners are told before takeAction while the action is still in the graph; the removed
    // event then passes the same pointer, now owned by m_held.
    document.notify({ChangeKind::ActionAboutToBeRemoved, m_graph.object, m_graph.event, action});
    m_held = graph.takeAction(m_index, m_links);
    document.notify({ChangeKind::ActionRemoved, m_graph.object, m_graph.event, action});
}

std::size_t PresenceEdit::cost() const
{
    // For example, a held action with a 12-character comment and two incoming links counts
    // sizeof(*this) + 2 * sizeof(Incoming) + 256 + 12. An edit whose action is in the graph counts
    // only its own size and links.
    return sizeof(*this) + m_links.incoming.size() * sizeof(DetachedLinks::Incoming) +
           (m_held ? kActionCost + m_held->comment().size() : 0);
}

void GraphEdit::read(ProjectDocument& document, const Bytes& record)
{
    record_bytes::readGraph(document, m_graph.graph(), record);
    document.notify({ChangeKind::GraphReplaced, m_graph.object, m_graph.event});
}

}  // namespace tesk

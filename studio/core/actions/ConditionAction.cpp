/*
 * A decision action that holds an expression and a second link, the condition target, beside the
 * usual next link. Storing writes the target's id. Loading keeps that id as a number until
 * ResolveLoadedLinks turns it into an action by position, once every action of the graph exists.
 * For the applet text, the owner's expression engine converts the expression. GenerateRecordHead
 * leaves out the next action's reference so the graph can fill it in after numbering, while
 * GenerateRecord appends it at once. Drawing shows a diamond with a separate line to the target.
 */
#include "studio/core/actions/ConditionAction.h"

#include "common/archive/Archive.h"
#include "studio/core/actions/ActionGraph.h"
#include "studio/core/actions/ConnectionRouting.h"
#include "studio/core/actions/RecordEncoding.h"
#include "studio/core/expr/ExpressionEngine.h"
#include "studio/core/actions/ActionOwner.h"
#include "studio/core/ports/ActionEditorPort.h"

namespace tesk {

namespace {
const char* const kWhichConnection = "Do you wish to break the conditional connection?";
}

ConditionAction::ConditionAction(ActionOwner* owner, Point position, const void*)
    : Action(owner, ActionType::Condition, position, nullptr)
{
}

bool ConditionAction::SetConditionTarget(Action* target)
{
    // On refusal the old target stays and false is answered.
    if (!confirmLink(target, m_conditionTarget))
        return false;
    m_conditionTarget = target;
    return true;
}

void ConditionAction::Serialize(Archive& archive)
{
    Action::Serialize(archive);
    if (archive.isStoring()) {
        archive.writeString(m_expression);
        // -1 stands for no target; the id is only meaningful because the graph renumbers by
        // position before storing.
        archive.writeInt(m_conditionTarget ? m_conditionTarget->id() : -1);
    } else {
        m_expression = archive.readString();
        // Later actions do not exist yet while loading, so only the id is kept here.
        m_loadedConditionTargetId = archive.readInt();
    }
}

int ConditionAction::EditProperties()
{
    ActionEditorPort* editor = actionEditor();
    return editor ? editor->editCondition(*this) : 0;
}

std::string ConditionAction::Describe()
{
    return "Condition\r\n" + m_expression;
}

bool ConditionAction::Disconnect(Action* target)
{
    if (!m_conditionTarget)
        return Action::Disconnect(target);
    // When both links lead to the same action, the user chooses: Yes breaks the condition link, No
    // breaks the next link through Action, and Cancel breaks neither.
    if (target && next() == target && m_conditionTarget == target) {
        switch (showMessage(kWhichConnection, MessagePort::Icon::Question, MessagePort::Buttons::YesNoCancel)) {
        case MessagePort::Answer::Yes:
            m_conditionTarget = nullptr;
            return true;
        case MessagePort::Answer::No:
            return Action::Disconnect(target);
        default:
            return false;
        }
    }
    if (m_conditionTarget == target) {
        m_conditionTarget = nullptr;
        return true;
    }
    return Action::Disconnect(target);
}

void ConditionAction::ResolveLoadedLinks(const std::function<Action*(int)>& byPosition)
{
    Action::ResolveLoadedLinks(byPosition);
    // byPosition answers null for -1, for 0 (the start action) and for anything past the graph, so
    // such an id leaves no target.
    m_conditionTarget = byPosition(m_loadedConditionTargetId);
}

void ConditionAction::ForgetLinksTo(const Action* removed)
{
    Action::ForgetLinksTo(removed);
    if (m_conditionTarget == removed)
        m_conditionTarget = nullptr;
}

bool ConditionAction::GenerateRecord(std::string& record)
{
    if (!GenerateRecordHead(record))
        return false;
    // -1 is encoded when there is no next action.
    record += EncodeReference(next() ? next()->id() : -1, owner(), true);
    return true;
}

bool ConditionAction::GenerateRecordHead(std::string& head)
{
    ActionOwner* owner = this->owner();
    std::string coded;
    // Without an owner, or when conversion fails, nothing is written and false tells appendChain
    // to skip this record and its target chain.
    if (!owner || !owner->engine().Convert(m_expression, coded))
        return false;
    head = ActionHeader(owner, ActionType::Condition);
    head += EncodeCodedExpression(coded, owner, false);
    return true;
}

std::string ConditionAction::GenerateConditionText(ActionGraph& graph)
{
    std::string text;
    if (!GenerateRecord(text))
        return {};
    // The target's chain is walked as a nested one, so it ends with its '#' terminator unless it
    // ends in a jump.
    return text + graph.GenerateChain(m_conditionTarget, false);
}

void ConditionAction::Draw(DrawingContext& dc)
{
    const Rect r = GetRect(true);
    DrawConnections(dc, true);
    drawConditionTargetLine(dc);

    const Point centre = r.center();
    dc.drawPolygon({{centre.x, r.top}, {r.right, centre.y}, {centre.x, r.bottom}, {r.left, centre.y}, {centre.x, r.top}},
                   DrawingContext::Fill::White);

    // For example, an 80 by 60 box gives w 20 and h 15, a 40 by 30 inner box, which is then shrunk
    // by 5 and 5.
    const int w = r.width() / 4;
    const int h = r.height() / 4;
    const Rect textBox = Rect{r.left + w, r.top + h, r.right - w, r.bottom - h}.shrunk(5, 5);
    dc.drawText(Describe(), textBox, {true, true});
}

void ConditionAction::drawConditionTargetLine(DrawingContext& dc) const
{
    if (!m_conditionTarget)
        return;
    ConnectionRouting::drawRoute(dc,
                                 ConnectionRouting::routeConditionTarget(GetRect(true), m_conditionTarget->GetRect(true)));
}

}  // namespace tesk

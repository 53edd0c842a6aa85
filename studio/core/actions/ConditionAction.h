#pragma once

#include "studio/core/actions/Action.h"

#include <string>

namespace tesk {

class ActionGraph;

// A branch: the diamond whose expression decides between its next link and its
// condition target. Its applet record carries the coded expression, the id of the
// next action and, inline, the chain that starts at the condition target.
class ConditionAction : public Action {
public:
    ConditionAction(ActionOwner* owner, Point position, const void* init = nullptr);

    const std::string& expression() const { return m_expression; }
    void setExpression(const std::string& expression) { m_expression = expression; }
    Action* conditionTarget() const { return m_conditionTarget; }
    // Sets the link without asking (loading, pasting).
    void setConditionTargetLink(Action* target) { m_conditionTarget = target; }
    int loadedConditionTargetId() const { return m_loadedConditionTargetId; }

    // Links the condition target, with the refusal and confirmation of Connect.
    bool SetConditionTarget(Action* target);

    void Serialize(Archive& archive) override;
    int EditProperties() override;
    std::string Describe() override;
    void Draw(DrawingContext& dc) override;
    bool Disconnect(Action* target) override;
    void ResolveLoadedLinks(const std::function<Action*(int)>& byPosition) override;
    void ForgetLinksTo(const Action* removed) override;

    // The condition's record and the inline chain of its condition target; the
    // empty text when the expression does not convert (the engine has reported it).
    std::string GenerateConditionText(ActionGraph& graph);
    // The condition's own record (header, coded expression, next id); false when
    // the expression does not convert.
    bool GenerateRecord(std::string& record);
    // The record up to its last parameter, the next action's id, which a writer
    // that numbers as it goes appends once that id is known.
    bool GenerateRecordHead(std::string& head);

private:
    void drawConditionTargetLine(DrawingContext& dc) const;

    Action* m_conditionTarget = nullptr;
    int m_loadedConditionTargetId = -1;
    std::string m_expression;
};

}  // namespace tesk

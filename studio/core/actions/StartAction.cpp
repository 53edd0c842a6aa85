/*
 * Describes and draws the Start element from its owner's event at m_eventIndex. Without an owner
 * the description is empty and no icon is drawn.
 */
#include "studio/core/actions/StartAction.h"

#include "studio/core/actions/ActionOwner.h"

namespace tesk {

StartAction::StartAction(ActionOwner* owner, int eventIndex, Point position, const void* pluginInit)
    : Action(owner, ActionType::Start, position, pluginInit), m_eventIndex(eventIndex)
{
}

std::string StartAction::Describe()
{
    return owner() ? owner()->eventName(m_eventIndex) : std::string();
}

void StartAction::Draw(DrawingContext& dc)
{
    const Rect box = GetRect(true);
    // The rounding ellipse is a third of the width, so a 90-wide box gets 30 x 30 corners.
    const int corner = box.width() / 3;
    dc.drawRoundedRectangle(box, corner, corner, DrawingContext::Fill::White);
    // The icon is held in a local so the pointer handed to DrawContent stays valid for the call.
    const std::optional<Image16> icon = owner() ? owner()->eventImage(m_eventIndex) : std::nullopt;
    DrawContent(dc, box, icon ? &*icon : nullptr);
}

}  // namespace tesk

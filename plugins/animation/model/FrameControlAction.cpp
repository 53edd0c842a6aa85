/*
 * Frame Control fixes the shared control action's type, its "Frame Num" position label and a 100
 * ms default duration, and sends editing to the object's editor.
 */
#include "plugins/animation/model/FrameControlAction.h"

#include "plugins/animation/model/AnimationEditor.h"
#include "plugins/animation/model/AnimationObject.h"
#include "plugins/animation/model/Catalogue.h"

namespace tesk::animation {

FrameControlAction::FrameControlAction(AnimationObject& owner)
    : ControlAction(owner, kFrameControlAction, "Frame Num", 100)
{
}

std::int32_t FrameControlAction::edit()
{
    AnimationEditor* editor = object().editor();
    return editor ? editor->editFrameControl(*this) : 0;
}

}  // namespace tesk::animation

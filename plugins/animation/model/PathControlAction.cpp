/*
 * Sets up the path control action's kind, label and 500 ms default duration, and passes its
 * editing to the object's editor.
 */
#include "plugins/animation/model/PathControlAction.h"

#include "plugins/animation/model/AnimationEditor.h"
#include "plugins/animation/model/AnimationObject.h"
#include "plugins/animation/model/Catalogue.h"

namespace tesk::animation {

PathControlAction::PathControlAction(AnimationObject& owner)
    : ControlAction(owner, kPathControlAction, "Step Num", 500)
{
}

std::int32_t PathControlAction::edit()
{
    AnimationEditor* editor = object().editor();
    // With no editor the call answers 0 and nothing is edited.
    return editor ? editor->editPathControl(*this) : 0;
}

}  // namespace tesk::animation

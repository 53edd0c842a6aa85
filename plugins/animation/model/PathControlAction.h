#pragma once

#include "plugins/animation/model/ControlAction.h"

namespace tesk::animation {

// Type 24: restarts at a step, re-times, pauses or resumes the path movement.
// position is the 0-based step; the default duration is 500 ms.
class PathControlAction : public ControlAction {
public:
    explicit PathControlAction(AnimationObject& owner);

    std::int32_t edit() override;
};

}  // namespace tesk::animation

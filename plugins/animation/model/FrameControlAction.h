#pragma once

#include "plugins/animation/model/ControlAction.h"

namespace tesk::animation {

// Type 22: restarts at a frame, re-times, pauses or resumes the frame sequence.
// position is the 0-based frame; the default duration is 100 ms.
class FrameControlAction : public ControlAction {
public:
    explicit FrameControlAction(AnimationObject& owner);

    std::int32_t edit() override;
};

}  // namespace tesk::animation

#pragma once

#include "plugins/animation/model/PooledAction.h"

#include <cstdint>

namespace tesk::animation {

class AnimationObject;

// What Frame Control and Path Control share: a command for a running sequence,
// the 0-based position (frame or step) to restart at and a new duration.
class ControlAction : public PooledAction {
public:
    enum Command : std::int32_t { kRestart = 0, kDuration = 1, kPause = 2, kResume = 3 };

    const char* generate() override;
    const char* info() override;
    void serialize(OvixArchive* archive) override;

    AnimationObject& object() const;

    std::int32_t command = kPause;
    std::int32_t position = 0;  // frame or step at which to restart (command 0)
    std::int32_t duration;      // milliseconds (command 1)

protected:
    // positionLabel names the position in the info text ("Frame Num", "Step Num").
    ControlAction(AnimationObject& owner, std::int32_t type, const char* positionLabel, std::int32_t defaultDuration);

private:
    std::int32_t m_type;
    const char* m_positionLabel;
};

}  // namespace tesk::animation

#pragma once

#include "plugins/animation/model/PooledAction.h"
#include "plugins/animation/model/Colour.h"
#include "plugins/animation/model/InitRecords.h"

#include <cstdint>

namespace tesk::animation {

class AnimationObject;

// Type 25: sets the border drawn around the object.
class BorderAction : public PooledAction {
public:
    enum Edge : std::int32_t { kLeft = 1, kRight = 2, kTop = 4, kBottom = 8, kAllEdges = 15 };

    BorderAction(AnimationObject& owner, const BorderInit* init = nullptr);

    std::int32_t edit() override;
    const char* generate() override;
    const char* info() override;
    void serialize(OvixArchive* archive) override;

    AnimationObject& object() const;

    std::int32_t edges = kAllEdges;  // bit set of Edge
    std::int32_t style = 2;          // 0 Up, 1 Down, 2 Bump, 3 Dip
    Colour colour = kBorderGrey;
    std::int32_t width = 0;          // pixels
};

// "Up", "Down", "Bump" or "Dip"; "" for another value.
const char* borderStyleName(std::int32_t style);

}  // namespace tesk::animation

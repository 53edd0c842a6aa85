#pragma once

#include "plugins/animation/model/PooledAction.h"
#include "plugins/animation/model/InitRecords.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tesk::animation {

class AnimationObject;

// Type 23: sets a path and starts moving the object along it step by step.
class PathAction : public PooledAction {
public:
    enum PathType : std::int32_t { kRandom = 1, kPredefined = 2, kCoordinates = 3, kSingle = 4 };

    PathAction(AnimationObject& owner, const PathInit* init = nullptr);

    std::int32_t edit() override;
    const char* generate() override;
    const char* info() override;
    void serialize(OvixArchive* archive) override;

    AnimationObject& object() const;

    std::int32_t loops = 0;  // 0 runs the path indefinitely
    std::int32_t stepDuration = 500;
    std::int32_t fromLastPosition = 0;
    std::int32_t pathType = kRandom;
    std::int32_t steps = 5;       // random
    std::int32_t vertical = 3;    // predefined, see verticalName()
    std::int32_t horizontal = 0;  // predefined, see horizontalName()
    std::int32_t reverse = 1;     // predefined
    // Coordinates: one entry per point in each list, pixels.
    std::vector<std::int32_t> pointX;
    std::vector<std::int32_t> pointY;
    // Single position: expressions, may hold {variable} references.
    std::string xText;
    std::string yText;

private:
    void load(OvixArchive* archive);
    void store(OvixArchive* archive) const;
};

// The predefined movements: "Top to Bottom", "Bottom to Top", "Top", "Center",
// "Bottom" and "Left to Right", "Right to Left", "Left", "Center", "Right";
// "" for another value.
const char* verticalName(std::int32_t vertical);
const char* horizontalName(std::int32_t horizontal);

}  // namespace tesk::animation

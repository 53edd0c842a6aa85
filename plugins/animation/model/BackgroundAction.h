#pragma once

#include "plugins/animation/model/PooledAction.h"
#include "plugins/animation/model/Colour.h"
#include "plugins/animation/model/InitRecords.h"

#include <cstdint>
#include <string>

namespace tesk::animation {

class AnimationObject;

// Type 20: sets the object's background colour and, optionally, an image.
class BackgroundAction : public PooledAction {
public:
    BackgroundAction(AnimationObject& owner, const BackgroundInit* init = nullptr);

    std::int32_t edit() override;
    const char* generate() override;
    const char* info() override;
    void serialize(OvixArchive* archive) override;
    void resourcePrepare() override;

    AnimationObject& object() const;

    std::string image;             // as the user chose it
    std::int32_t imageIndex = -1;  // in the resource list after a pass; -1 without image; not stored
    std::int32_t fit = 0;
    Colour colour = kButtonFaceColour;
};

}  // namespace tesk::animation

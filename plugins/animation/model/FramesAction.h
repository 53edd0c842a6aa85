#pragma once

#include "plugins/animation/model/PooledAction.h"
#include "plugins/animation/model/InitRecords.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tesk::animation {

class AnimationObject;

// Type 21: sets the sequence of frame images, each with an optional audio file
// and URL, and starts playing it.
class FramesAction : public PooledAction {
public:
    FramesAction(AnimationObject& owner, const FramesInit* init = nullptr);

    std::int32_t edit() override;
    const char* generate() override;
    const char* info() override;
    void serialize(OvixArchive* archive) override;
    void resourcePrepare() override;

    AnimationObject& object() const;

    std::int32_t loops = 0;  // 0 plays the sequence indefinitely
    std::int32_t frameDuration = 100;
    std::int32_t partial = 1;
    std::int32_t statusUrl = 1;  // not stored: 1 again after loading
    // One entry per frame in each of the three lists.
    std::vector<std::string> images;
    std::vector<std::string> audio;  // "" = no audio
    std::vector<std::string> urls;   // "" = no URL; may hold {variable} references

    // Rebuilt by every resource pass, not stored: each frame's image index in the
    // object's resource list, and its audio index + 1 in the studio's list (0 = none).
    std::vector<std::uint16_t> imageIndices;
    std::vector<std::uint16_t> audioIndices;
};

}  // namespace tesk::animation

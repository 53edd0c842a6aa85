#pragma once

#include "plugins/animation/model/Colour.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The values that each dialog edits: copies of an action's fields, given back to
// the action only when the dialog ends with OK.
namespace tesk::animation {

struct BackgroundValues {
    Colour colour = kButtonFaceColour;
    std::string image;
    std::int32_t fit = 0;
};

struct BorderValues {
    std::int32_t edges = 15;  // 1 Left, 2 Right, 4 Top, 8 Bottom
    std::int32_t style = 2;   // 0 Up, 1 Down, 2 Bump, 3 Dip
    Colour colour = kBorderGrey;
    std::int32_t width = 0;
};

// Frame Control and Path Control: position is the 0-based frame or step.
struct ControlValues {
    std::int32_t command = 2;  // 0 Restart, 1 Duration, 2 Pause, 3 Resume
    std::int32_t position = 0;
    std::int32_t duration = 100;
};

// A frame sequence: one entry per frame in each list ("" = no audio, no URL).
struct FrameList {
    std::vector<std::string> images;
    std::vector<std::string> audio;
    std::vector<std::string> urls;

    std::size_t size() const { return images.size(); }
    void insert(std::size_t position, const std::string& image);
    void remove(std::size_t position);
};

struct FramesValues {
    std::int32_t loops = 0;
    std::int32_t frameDuration = 100;
    std::int32_t partial = 1;
    std::int32_t statusUrl = 1;
    FrameList frames;
};

// A user-defined path: one entry per point in each list.
struct PointList {
    std::vector<std::int32_t> x;
    std::vector<std::int32_t> y;

    std::size_t size() const { return x.size(); }
    void insert(std::size_t position, std::int32_t pointX, std::int32_t pointY);
    void remove(std::size_t position);
};

struct PathValues {
    std::int32_t loops = 0;
    std::int32_t stepDuration = 500;
    std::int32_t fromLastPosition = 0;
    std::int32_t pathType = 1;  // 1 Random, 2 Predefined, 3 User Defined, 4 Single Position
    std::int32_t steps = 5;
    std::int32_t vertical = 3;
    std::int32_t horizontal = 0;
    std::int32_t reverse = 1;
    PointList points;
    std::string xText;
    std::string yText;
};

}  // namespace tesk::animation

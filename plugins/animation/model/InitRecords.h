#pragma once

#include "plugins/animation/model/Colour.h"

#include <cstdint>
#include <string>
#include <vector>

// The init records that the wizard hands to AppendWizardAction and that come back,
// unchanged, as the second argument of ActionCreate. Only this plug-in builds and
// reads them, so they point at its own C++ values. A null member leaves that field
// at its default.
namespace tesk::animation {

struct BackgroundInit {
    const std::int32_t* fit;
    const Colour* colour;
    const char* image;  // the image file's name, NUL-terminated
};

struct BorderInit {
    const std::int32_t* style;
    const std::int32_t* edges;
    const Colour* colour;
    const std::int32_t* width;
};

struct FramesInit {
    const std::int32_t* loops;
    const std::int32_t* frameDuration;
    const std::int32_t* partial;
    const std::int32_t* statusUrl;
    const std::vector<std::string>* images;
    const std::vector<std::string>* audio;
    const std::vector<std::string>* urls;
};

// The path type decides what typeFields point at: type 1 the random steps (int);
// type 2 vertical, horizontal and reverse (ints); type 3 the X list and the Y list
// (std::vector<std::int32_t>); other types nothing.
struct PathInit {
    const std::int32_t* loops;
    const std::int32_t* stepDuration;
    const std::int32_t* fromLastPosition;
    const std::int32_t* pathType;
    const void* typeFields[3];
};

// *pointer when given, else fallback.
template <typename T>
T initValue(const T* pointer, const T& fallback)
{
    return pointer ? *pointer : fallback;
}

}  // namespace tesk::animation

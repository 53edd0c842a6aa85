#pragma once

#include <cstdint>

namespace tesk::animation {

// Colours are stored as 0x00BBGGRR and written into pages as three decimal bytes.
using Colour = std::int32_t;

// The default background: the system's button-face colour. There is no display to
// ask in the model (and records must not depend on the desktop theme), so it is
// fixed at the classic light grey, red, green and blue 192.
inline constexpr Colour kButtonFaceColour = 0x00C0C0C0;
// The default border colour, grey 150, 150, 150.
inline constexpr Colour kBorderGrey = 0x00969696;

inline constexpr std::int32_t redOf(Colour colour)
{
    return colour & 0xFF;
}

inline constexpr std::int32_t greenOf(Colour colour)
{
    return (colour >> 8) & 0xFF;
}

inline constexpr std::int32_t blueOf(Colour colour)
{
    return (colour >> 16) & 0xFF;
}

inline constexpr Colour rgb(std::int32_t red, std::int32_t green, std::int32_t blue)
{
    return (red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16);
}

}  // namespace tesk::animation

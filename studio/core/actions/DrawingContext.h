#pragma once

#include "studio/core/actions/Geometry.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tesk {

// A 16 x 16 image, pixels row by row from the top left, each 0xAARRGGBB.
struct Image16 {
    static constexpr int kSide = 16;
    std::array<std::uint32_t, kSide * kSide> pixels{};
};

// What actions draw on. Outlines use a solid black pen of width 1; closed shapes
// are filled with the given brush. The canvas passes a QPainter adapter.
class DrawingContext {
public:
    enum class Fill { White, Black };
    // How text is laid out in its box.
    struct TextFormat {
        bool centered = false;
        bool wordBreak = true;
    };

    virtual ~DrawingContext() = default;

    virtual void drawRectangle(const Rect& rect, Fill fill) = 0;
    // cornerWidth and cornerHeight are the size of the ellipse that rounds each corner.
    virtual void drawRoundedRectangle(const Rect& rect, int cornerWidth, int cornerHeight, Fill fill) = 0;
    virtual void drawPolygon(const std::vector<Point>& points, Fill fill) = 0;
    virtual void drawLine(Point from, Point to) = 0;
    virtual void drawEllipse(const Rect& rect, Fill fill) = 0;
    // Arial, height 14, normal weight; "\r\n" breaks a line; no prefix characters.
    virtual void drawText(const std::string& text, const Rect& box, TextFormat format) = 0;
    virtual void drawImage(const Image16& image, Point topLeft) = 0;
    // The selection marks of a box: a hatched border around rect.
    virtual void drawSelectionFrame(const Rect& rect) = 0;
};

}  // namespace tesk

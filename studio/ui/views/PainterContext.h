#pragma once

#include "studio/core/actions/DrawingContext.h"

#include <QImage>

#include <cstdint>
#include <unordered_map>

class QPainter;

namespace tesk {

// Draws actions with a QPainter: black one-pixel outlines, white or black fills,
// Arial text of height 14 and 16 x 16 images, in the painter's logical units.
class PainterContext : public DrawingContext {
public:
    explicit PainterContext(QPainter& painter);

    void drawRectangle(const Rect& rect, Fill fill) override;
    void drawRoundedRectangle(const Rect& rect, int cornerWidth, int cornerHeight, Fill fill) override;
    void drawPolygon(const std::vector<Point>& points, Fill fill) override;
    void drawLine(Point from, Point to) override;
    void drawEllipse(const Rect& rect, Fill fill) override;
    void drawText(const std::string& text, const Rect& box, TextFormat format) override;
    void drawImage(const Image16& image, Point topLeft) override;
    void drawSelectionFrame(const Rect& rect) override;

private:
    void useFill(Fill fill);

    QPainter& m_painter;
    // The few icons of a painting, each converted once for the painter.
    std::unordered_map<std::uint64_t, QImage> m_images;
};

}  // namespace tesk

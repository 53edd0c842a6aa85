/*
 * Converts between logical canvas units and device pixels, and snaps or steps coordinates along
 * the grid. The zoom is always a whole number of 0.25 steps between 0.25 and 3.0: setZoom rounds
 * to a step, zoomToFit floors to one, and both then clamp. So toDevice, toLogical and scrollSize
 * only ever divide or multiply by one of those values.
 */
#include "studio/ui/views/CanvasMapping.h"

#include <algorithm>
#include <cmath>

namespace tesk {

void CanvasMapping::setZoom(double zoom)
{
    // Always a whole number of steps.
    const double steps = std::round(zoom / kZoomStep);
    m_zoom = std::clamp(steps * kZoomStep, kMinimumZoom, kMaximumZoom);
}

void CanvasMapping::zoomIn()
{
    setZoom(m_zoom + kZoomStep);
}

void CanvasMapping::zoomOut()
{
    setZoom(m_zoom - kZoomStep);
}

void CanvasMapping::zoomToFit(Size extent, QSize viewport)
{
    // Only half the margin counts toward the fit, and std::max keeps the divisor at least 1 for an
    // empty extent. Example: viewport 800 x 600 and extent 700 x 300 give 800 / 750 = 1.07 across
    // and 600 / 350 = 1.71 down. The smaller, 1.07, floors to 4 steps, so 1.0.
    const double across = viewport.width() / static_cast<double>(std::max(1, extent.cx + kMargin / 2));
    const double down = viewport.height() / static_cast<double>(std::max(1, extent.cy + kMargin / 2));
    const double fit = std::min(across, down);
    m_zoom = std::clamp(std::floor(fit / kZoomStep) * kZoomStep, kMinimumZoom, kMaximumZoom);
}

int CanvasMapping::snapCoordinate(int value, int spacing)
{
    if (spacing <= 0)
        return value;
    // The remainder keeps the sign of the value, as C's does.
    const int remainder = value % spacing;
    // Rounds to the nearest multiple, with ties going up. With spacing 20, value 29 has remainder
    // 9 < 10, so it gives 20; value 30 has remainder 10, so it gives 40.
    return remainder < spacing / 2 ? value - remainder : value + spacing - remainder;
}

int CanvasMapping::gridStep(int value, int spacing, int step) const
{
    if (!m_grid.snap || spacing <= 0)
        return value + step * spacing;
    // With spacing 20 and value 47, below is 40: a positive step gives 60 and a negative one 40.
    // From exactly 40, a negative step gives 20.
    const int below = value - value % spacing;  // coordinates are not negative
    if (step > 0)
        return below + spacing;
    return below == value ? value - spacing : below;
}

Point CanvasMapping::snap(Point point) const
{
    if (!m_grid.snap)
        return point;
    return {snapCoordinate(point.x, m_grid.width), snapCoordinate(point.y, m_grid.height)};
}

QSize CanvasMapping::scrollSize(Size extent) const
{
    return QSize(static_cast<int>((extent.cx + kMargin) * m_zoom), static_cast<int>((extent.cy + kMargin) * m_zoom));
}

QPoint CanvasMapping::toDevice(Point logical) const
{
    return QPoint(static_cast<int>(std::lround(logical.x * m_zoom)), static_cast<int>(std::lround(logical.y * m_zoom)));
}

Point CanvasMapping::toLogical(QPoint device) const
{
    // Floors, so each device pixel maps to the logical unit that holds it. At zoom 0.75, device 10
    // gives floor(13.33) = 13.
    return {static_cast<int>(std::floor(device.x() / m_zoom)), static_cast<int>(std::floor(device.y() / m_zoom))};
}

}  // namespace tesk

#pragma once

#include "studio/core/actions/Geometry.h"

#include <QPoint>
#include <QSize>

namespace tesk {

// The grid of the design canvas, as the "Grid" settings keep it.
struct GridSettings {
    static constexpr int kMinimumSpacing = 3;
    static constexpr int kMaximumSpacing = 100;

    bool snap = true;
    bool show = true;
    int width = 20;
    int height = 20;
};

// The canvas's mapping between logical units (where actions lie) and device
// pixels: zoom in steps of 0.25 from 0.25 to 3.0, snapping to the grid, and the
// scroll area the graph's extent asks for.
class CanvasMapping {
public:
    static constexpr double kZoomStep = 0.25;
    static constexpr double kMinimumZoom = 0.25;
    static constexpr double kMaximumZoom = 3.0;
    // Room beside the graph's extent, in logical units.
    static constexpr int kMargin = 100;

    double zoom() const { return m_zoom; }
    bool canZoomIn() const { return m_zoom < kMaximumZoom - 1e-9; }
    bool canZoomOut() const { return m_zoom > kMinimumZoom + 1e-9; }
    void zoomIn();
    void zoomOut();
    // The largest step that shows the whole extent in the viewport (at least the smallest).
    void zoomToFit(Size extent, QSize viewport);
    void setZoom(double zoom);

    const GridSettings& grid() const { return m_grid; }
    void setGrid(const GridSettings& grid) { m_grid = grid; }
    // A point moved to the nearest grid crossing while snapping is on.
    Point snap(Point point) const;
    static int snapCoordinate(int value, int spacing);
    // The next grid line after a coordinate (before it when step is negative),
    // or the coordinate moved by one spacing while snapping is off.
    int gridStep(int value, int spacing, int step) const;

    // Device pixels of the scrollable area for a graph extent.
    QSize scrollSize(Size extent) const;
    QPoint toDevice(Point logical) const;
    Point toLogical(QPoint device) const;

private:
    double m_zoom = 1.0;
    GridSettings m_grid;
};

}  // namespace tesk

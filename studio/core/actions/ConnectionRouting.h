#pragma once

#include "studio/core/actions/DrawingContext.h"
#include "studio/core/actions/Geometry.h"

#include <vector>

namespace tesk {

// The lines that join action boxes on the canvas. A route is a list of points
// joined by straight segments; its last segment carries the arrowhead.
namespace ConnectionRouting {

constexpr int kApproach = 10;  // the distance above the target at which a line turns down
constexpr int kArrowLength = 7;
constexpr double kArrowSpread = 0.3;

// The bearing from one point to another in radians, clockwise from straight up
// (y grows downward), in [0, 2 pi); 0 for coinciding points.
double bearing(Point from, Point to);

// The next link from box S to box T. fromBottom makes every route leave from the
// bottom middle of S (a Condition's diamond); otherwise lines to the side leave
// from the middle of S's side.
std::vector<Point> routeNextLink(const Rect& source, const Rect& target, bool fromBottom);
// The condition-target line of a Condition's diamond S, from its side vertices.
std::vector<Point> routeConditionTarget(const Rect& source, const Rect& target);

// The filled arrowhead at the end of the segment from start to end.
std::vector<Point> arrowhead(Point start, Point end);

// Draws the segments of a route and the arrowhead on its last segment.
void drawRoute(DrawingContext& dc, const std::vector<Point>& route);

}  // namespace ConnectionRouting

}  // namespace tesk

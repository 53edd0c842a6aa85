/*
 * Computes the polyline routes that join action boxes and draws them. Each route function measures
 * the bearing from the source's centre to the target's centre and sorts it into sectors. The
 * sector decides where the line leaves the source and whether it must detour around the target.
 * Every route except a straight drop then ends with the shared approach, which drops from
 * kApproach above the target onto its top centre. drawRoute joins the points and caps the last
 * segment with an arrowhead that is aimed with the same bearing function.
 */
#include "studio/core/actions/ConnectionRouting.h"

#include <cmath>

namespace tesk::ConnectionRouting {

namespace {

constexpr double kPi = 3.14159265358979323846;

// The approach above the target: over to its centre line, then down onto its top.
void appendApproach(std::vector<Point>& route, const Rect& target)
{
    const int tcx = target.center().x;
    route.push_back({tcx, target.top - kApproach});
    route.push_back({tcx, target.top});
}

// Around the target's nearer top corner when the line comes from above it.
Point cornerRight(const Rect& source, const Rect& target)
{
    return source.right <= target.left ? Point{target.left - kApproach, target.top - kApproach}
                                       : Point{target.right + kApproach, target.top - kApproach};
}

Point cornerLeft(const Rect& source, const Rect& target)
{
    return target.right <= source.left ? Point{target.right + kApproach, target.top - kApproach}
                                       : Point{target.left - kApproach, target.top - kApproach};
}

}  // namespace

double bearing(Point from, Point to)
{
    const int dx = to.x - from.x;
    const int dy = to.y - from.y;
    if (dx == 0 && dy == 0)
        return 0.0;
    // atan2 measures from the +x axis and turns clockwise because y grows downward, so adding pi/2
    // makes straight up 0. For example, (0,-10) gives -pi/2 + pi/2 = 0, (10,0) gives pi/2, (0,10)
    // gives pi, and (-10,-10) gives -pi/4, which the next step wraps to 7pi/4.
    double angle = std::atan2(static_cast<double>(dy), static_cast<double>(dx)) + kPi / 2;
    if (angle < 0)
        angle += 2 * kPi;
    return angle;
}

std::vector<Point> routeNextLink(const Rect& source, const Rect& target, bool fromBottom)
{
    const Point centre = source.center();
    // a1 and a2 are the bearings of the bottom corners, so [a1, a2] is the wedge below the box.
    // For a 40 x 40 box they are 3pi/4 and 5pi/4. A target centred in that wedge gets a single
    // segment from the bottom middle to its top centre.
    const double a1 = bearing(centre, {source.right, source.bottom});
    const double a2 = bearing(centre, {source.left, source.bottom});
    const double a = bearing(centre, target.center());
    const Point bottom{centre.x, source.bottom};

    std::vector<Point> route;
    if (a >= a1 && a <= a2) {
        route = {bottom, {target.center().x, target.top}};
    } else if (a >= kPi / 2 && a < a1) {
        route = {fromBottom ? bottom : Point{source.right, centre.y}};
        appendApproach(route, target);
    } else if (a > a2 && a <= 3 * kPi / 2) {
        route = {fromBottom ? bottom : Point{source.left, centre.y}};
        appendApproach(route, target);
    } else if (a < kPi / 2) {
        const Point start = fromBottom ? bottom : Point{source.right, centre.y};
        const int stub = fromBottom ? source.width() / 2 + kApproach : kApproach;
        route = {start, {start.x + stub, start.y}, cornerRight(source, target)};
        appendApproach(route, target);
    } else {
        const Point start = fromBottom ? bottom : Point{source.left, centre.y};
        const int stub = fromBottom ? source.width() / 2 + kApproach : kApproach;
        route = {start, {start.x - stub, start.y}, cornerLeft(source, target)};
        appendApproach(route, target);
    }
    return route;
}

std::vector<Point> routeConditionTarget(const Rect& source, const Rect& target)
{
    const Point centre = source.center();
    const Point rightVertex{source.right, centre.y};
    const Point leftVertex{source.left, centre.y};
    const double a = bearing(centre, target.center());

    std::vector<Point> route;
    // Targets below the diamond are reached from the vertex on their side, and straight down (pi)
    // uses the left vertex. Targets above get the same stub-and-corner detour as routeNextLink.
    if (a >= kPi / 2 && a < kPi) {
        route = {rightVertex};
    } else if (a >= kPi && a <= 3 * kPi / 2) {
        route = {leftVertex};
    } else if (a < kPi / 2) {
        route = {rightVertex, {rightVertex.x + kApproach, rightVertex.y}, cornerRight(source, target)};
    } else {
        route = {leftVertex, {leftVertex.x - kApproach, leftVertex.y}, cornerLeft(source, target)};
    }
    appendApproach(route, target);
    return route;
}

std::vector<Point> arrowhead(Point start, Point end)
{
    // Theta is the bearing from end back to start, so end + L*(sin(pi - theta), cos(pi - theta))
    // points back along the segment. Adding +/-kArrowSpread turns the two barbs 0.3 rad to either
    // side of it.
    const double theta = bearing(end, start);
    std::vector<Point> points{end};
    for (double spread : {kArrowSpread, -kArrowSpread}) {
        const double phi = kPi - theta + spread;
        points.push_back({static_cast<int>(end.x + kArrowLength * std::sin(phi)),
                          static_cast<int>(end.y + kArrowLength * std::cos(phi))});
    }
    return points;
}

void drawRoute(DrawingContext& dc, const std::vector<Point>& route)
{
    // A single point has no segment to draw or to carry an arrowhead.
    if (route.size() < 2)
        return;
    for (std::size_t i = 1; i < route.size(); ++i)
        dc.drawLine(route[i - 1], route[i]);
    dc.drawPolygon(arrowhead(route[route.size() - 2], route.back()), DrawingContext::Fill::Black);
}

}  // namespace tesk::ConnectionRouting

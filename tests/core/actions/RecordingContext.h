/*
 * Stands in for a drawing surface in tests: each overridden draw call appends one line of text to
 * calls, naming the call, its fill and its coordinates, so a test can compare what was drawn as
 * plain strings. only picks out the lines that begin with a given prefix.
 */
#pragma once

#include "studio/core/actions/DrawingContext.h"

#include <string>
#include <vector>

namespace tesk::test {

// A drawing context that writes down every call as one readable line, e.g.
// "rect white 5,5 155,55" or "line 80,55 80,105".
class RecordingContext : public DrawingContext {
public:
    void drawRectangle(const Rect& rect, Fill fill) override { add("rect " + fillText(fill) + " " + rectText(rect)); }
    void drawRoundedRectangle(const Rect& rect, int cornerWidth, int cornerHeight, Fill fill) override
    {
        add("round " + fillText(fill) + " " + rectText(rect) + " corner " + std::to_string(cornerWidth) + "x" +
            std::to_string(cornerHeight));
    }
    void drawPolygon(const std::vector<Point>& points, Fill fill) override
    {
        std::string line = "polygon " + fillText(fill);
        for (const Point& p : points)
            line += " " + pointText(p);
        add(line);
    }
    void drawLine(Point from, Point to) override { add("line " + pointText(from) + " " + pointText(to)); }
    void drawEllipse(const Rect& rect, Fill fill) override { add("ellipse " + fillText(fill) + " " + rectText(rect)); }
    void drawText(const std::string& text, const Rect& box, TextFormat format) override
    {
        // Flags are appended only when set, so a centred, wrapped box ends with " centred
        // wrapped".
        add("text '" + text + "' " + rectText(box) + (format.centered ? " centred" : "") +
            (format.wordBreak ? " wrapped" : ""));
    }
    // The image's content is not recorded, only where it is placed.
    void drawImage(const Image16&, Point topLeft) override { add("image " + pointText(topLeft)); }
    void drawSelectionFrame(const Rect& rect) override { add("selection " + rectText(rect)); }

    std::vector<std::string> calls;

    // The calls that begin with prefix.
    std::vector<std::string> only(const std::string& prefix) const
    {
        std::vector<std::string> result;
        // compare over the first prefix.size() characters acts as starts-with; a call shorter than
        // prefix compares unequal and is skipped.
        for (const std::string& call : calls)
            if (call.compare(0, prefix.size(), prefix) == 0)
                result.push_back(call);
        return result;
    }

private:
    void add(std::string call) { calls.push_back(std::move(call)); }
    // Any fill other than White is written as black.
    static std::string fillText(Fill fill) { return fill == Fill::White ? "white" : "black"; }
    static std::string pointText(Point p) { return std::to_string(p.x) + "," + std::to_string(p.y); }
    static std::string rectText(const Rect& r)
    {
        // Corners are written left,top then right,bottom.
        return pointText({r.left, r.top}) + " " + pointText({r.right, r.bottom});
    }
};

}  // namespace tesk::test

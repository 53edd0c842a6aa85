/*
 * Integer points, sizes and rectangles in canvas coordinates, with equality for each. A Rect
 * excludes its right and bottom edges, so width is right - left and contains stops before them.
 * For example, {0,0,10,10} contains (9,9) but not (10,0).
 */
#pragma once

namespace tesk {

// Logical canvas coordinates; y grows downward.
struct Point {
    int x = 0;
    int y = 0;

    friend bool operator==(const Point& a, const Point& b) { return a.x == b.x && a.y == b.y; }
    friend bool operator!=(const Point& a, const Point& b) { return !(a == b); }
};

struct Size {
    int cx = 0;
    int cy = 0;

    friend bool operator==(const Size& a, const Size& b) { return a.cx == b.cx && a.cy == b.cy; }
};

// A rectangle whose right and bottom edges lie outside it.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    // Integer division truncates, so {0,0,5,5} has centre (2,2).
    Point center() const { return {(left + right) / 2, (top + bottom) / 2}; }
    bool contains(Point p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    Rect shrunk(int dx, int dy) const { return {left + dx, top + dy, right - dx, bottom - dy}; }

    friend bool operator==(const Rect& a, const Rect& b)
    {
        return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
    }
};

}  // namespace tesk

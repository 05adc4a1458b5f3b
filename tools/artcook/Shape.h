#pragma once
// A shape is a recipe that appends a closed path to a Cairo context in the
// context's current user space. Shapes are cheap values: the toolkit replays
// them for the shadow, the outline, the fill and the light crescents.

#include <cairo.h>
#include <functional>
#include <vector>

namespace artcook {

struct Point {
    double x = 0, y = 0;
};

class Shape {
public:
    using Builder = std::function<void(cairo_t*)>;

    Shape() = default;
    explicit Shape(Builder build) : _build(std::move(build)) {}

    // Appends the path (does not clear the current path first).
    void append(cairo_t* cr) const;
    // Clears the current path and appends this one.
    void set(cairo_t* cr) const;

    Shape translated(double dx, double dy) const;
    // Scales about (cx, cy).
    Shape scaled(double sx, double sy, double cx = 0, double cy = 0) const;
    Shape rotated(double degrees, double cx = 0, double cy = 0) const;
    // Union under the non-zero rule: every factory here winds clockwise. A
    // mirrored shape (negative scale) winds the other way, so unite before
    // mirroring, never after.
    Shape operator+(const Shape& other) const;

private:
    Builder _build;
};

namespace shape {

Shape rect(double x, double y, double w, double h);
Shape roundedRect(double x, double y, double w, double h, double radius);
Shape circle(double cx, double cy, double r);
Shape ellipse(double cx, double cy, double rx, double ry);
Shape polygon(std::vector<Point> points);
// A closed smooth curve through the points (Catmull-Rom turned into Béziers);
// `tension` 0 is a polygon, 1 is fully rounded.
Shape blob(std::vector<Point> points, double tension = 1.0);
// A polygon whose corners are rounded off by `radius`.
Shape roundedPolygon(std::vector<Point> points, double radius);
Shape star(double cx, double cy, double outerR, double innerR, int points, double rotationDeg = -90,
           double cornerRadius = 0);
// An open path for strokes (seams, mouths, glyph bars); fills to nothing.
Shape line(std::vector<Point> points);
// A stroke of `width` between two points with round ends.
Shape capsule(Point a, Point b, double width);

} // namespace shape
} // namespace artcook

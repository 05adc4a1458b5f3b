/*
 * Builds outlines as closures that replay path commands into whichever Cairo context they are
 * given. Factories capture their parameters, the transforms and operator+ wrap copies of existing
 * builders, and no path is made until append or set runs the result. Cairo passes each point
 * through the matrix current when it is added, so a transform only has to hold while the inner
 * builder runs. Polygons are brought to one winding when created, so that joined outlines fill as
 * a union.
 */
#include "Shape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace artcook {

void Shape::append(cairo_t* cr) const {
    // A default-constructed Shape holds an empty std::function, which would throw if called; here
    // it adds nothing.
    if (_build) _build(cr);
}

void Shape::set(cairo_t* cr) const {
    // Cairo keeps the current path across save and restore, so leftovers from earlier drawing
    // would join this shape without the reset.
    cairo_new_path(cr);
    append(cr);
}

Shape Shape::translated(double dx, double dy) const {
    // Copies the builder instead of capturing this, so the result stays valid after the source
    // Shape is gone.
    Builder inner = _build;
    return Shape([inner, dx, dy](cairo_t* cr) {
        cairo_save(cr);
        cairo_translate(cr, dx, dy);
        if (inner) inner(cr);
        cairo_restore(cr); // restore keeps the path, in device space
    });
}

Shape Shape::scaled(double sx, double sy, double cx, double cy) const {
    Builder inner = _build;
    return Shape([inner, sx, sy, cx, cy](cairo_t* cr) {
        cairo_save(cr);
        // Cairo applies the last transform to points first: move the centre to the origin, scale,
        // move back. With sx 2 and cx 10, x = 12 becomes 2, then 4, then 14, while x = 10 stays
        // put.
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, sx, sy);
        cairo_translate(cr, -cx, -cy);
        if (inner) inner(cr);
        cairo_restore(cr);
    });
}

Shape Shape::rotated(double degrees, double cx, double cy) const {
    Builder inner = _build;
    return Shape([inner, degrees, cx, cy](cairo_t* cr) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        // With y down, positive degrees turn clockwise on screen: (1, 0) rotated by 90 about the
        // origin lands on (0, 1), below it.
        cairo_rotate(cr, degrees * std::numbers::pi / 180.0);
        cairo_translate(cr, -cx, -cy);
        if (inner) inner(cr);
        cairo_restore(cr);
    });
}

Shape Shape::operator+(const Shape& other) const {
    Builder a = _build;
    Builder b = other._build;
    // Both paths go into one path. Where they overlap the winding count is 1 + 1 = 2, still
    // filled; opposite windings would give 1 - 1 = 0 and leave a hole.
    return Shape([a, b](cairo_t* cr) {
        if (a) a(cr);
        if (b) b(cr);
    });
}

namespace shape {

namespace {
constexpr double kPi = std::numbers::pi;

// Unions rely on the non-zero rule, so every outline winds the same way as
// Cairo's arcs (clockwise on screen, positive shoelace area with y down).
std::vector<Point> clockwise(std::vector<Point> points) {
    // Sums twice the signed area. The points (0,0), (1,0), (1,1) give +1 and stay as they are; the
    // reverse order gives -1 and is flipped.
    double area = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        const Point& a = points[i];
        const Point& b = points[(i + 1) % points.size()];
        area += a.x * b.y - b.x * a.y;
    }
    if (area < 0) std::reverse(points.begin(), points.end());
    return points;
}
} // namespace

Shape rect(double x, double y, double w, double h) {
    return Shape([=](cairo_t* cr) { cairo_rectangle(cr, x, y, w, h); });
}

Shape roundedRect(double x, double y, double w, double h, double radius) {
    return Shape([=](cairo_t* cr) {
        // Capped at half the shorter side so that opposite corners cannot overlap: a 100 x 20 box
        // with radius 16 gets 10 and becomes a pill.
        double r = std::min(radius, std::min(w, h) / 2.0);
        // Without a new subpath, cairo_arc would draw a line from the previous shape's last point
        // to the start of this arc.
        cairo_new_sub_path(cr);
        // Only the corners are spelled out: each later arc is joined to the one before by a
        // straight line, which makes the sides, and the close adds the top edge.
        cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
        cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
        cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
        cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
        cairo_close_path(cr);
    });
}

Shape circle(double cx, double cy, double r) {
    return Shape([=](cairo_t* cr) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
        cairo_close_path(cr);
    });
}

// The translation wraps the scaling, so the centre offset is not multiplied by the radii.
Shape ellipse(double cx, double cy, double rx, double ry) { return circle(0, 0, 1).scaled(rx, ry).translated(cx, cy); }

Shape polygon(std::vector<Point> points) {
    // The init capture fixes the winding once, when the shape is made, not on each replay.
    return Shape([points = clockwise(std::move(points))](cairo_t* cr) {
        if (points.empty()) return;
        cairo_new_sub_path(cr);
        cairo_move_to(cr, points[0].x, points[0].y);
        for (size_t i = 1; i < points.size(); ++i) cairo_line_to(cr, points[i].x, points[i].y);
        cairo_close_path(cr);
    });
}

Shape blob(std::vector<Point> points, double tension) {
    return Shape([points = clockwise(std::move(points)), tension](cairo_t* cr) {
        const size_t n = points.size();
        // Fewer than three points enclose no area, so nothing is added.
        if (n < 3) return;
        auto at = [&](size_t i) { return points[i % n]; };
        cairo_new_sub_path(cr);
        cairo_move_to(cr, points[0].x, points[0].y);
        for (size_t i = 0; i < n; ++i) {
            // Adding n before subtracting 1 keeps the unsigned index from wrapping below zero;
            // at() then brings it back into range.
            Point p0 = at(i + n - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
            double k = tension / 6.0;
            // Each segment runs from p1 to p2, leaving p1 parallel to p0-p2 and reaching p2
            // parallel to p1-p3, so neighbouring segments share a tangent. With x values 0, 6, 12
            // for p0 to p2 and tension 1, the first control point is at 6 + 12 / 6 = 8.
            cairo_curve_to(cr, p1.x + (p2.x - p0.x) * k, p1.y + (p2.y - p0.y) * k, p2.x - (p3.x - p1.x) * k,
                           p2.y - (p3.y - p1.y) * k, p2.x, p2.y);
        }
        cairo_close_path(cr);
    });
}

Shape roundedPolygon(std::vector<Point> points, double radius) {
    return Shape([points = clockwise(std::move(points)), radius](cairo_t* cr) {
        const size_t n = points.size();
        if (n < 3) return;
        cairo_new_sub_path(cr);
        for (size_t i = 0; i < n; ++i) {
            Point prev = points[(i + n - 1) % n], cur = points[i], next = points[(i + 1) % n];
            double d1x = prev.x - cur.x, d1y = prev.y - cur.y;
            double d2x = next.x - cur.x, d2y = next.y - cur.y;
            double l1 = std::hypot(d1x, d1y), l2 = std::hypot(d2x, d2y);
            // Each corner may use at most half of either edge, so cuts from both ends of an edge
            // never cross: a 10 px edge limits a radius of 8 to 5.
            double r = std::min({radius, l1 / 2.0, l2 / 2.0});
            Point a{cur.x + d1x / l1 * r, cur.y + d1y / l1 * r};
            Point b{cur.x + d2x / l2 * r, cur.y + d2y / l2 * r};
            if (i == 0)
                cairo_move_to(cr, a.x, a.y);
            else
                cairo_line_to(cr, a.x, a.y);
            // Both control points sit on the corner itself, so the curve hugs it more closely than
            // a circular arc would.
            cairo_curve_to(cr, cur.x, cur.y, cur.x, cur.y, b.x, b.y);
        }
        cairo_close_path(cr);
    });
}

Shape star(double cx, double cy, double outerR, double innerR, int points, double rotationDeg, double cornerRadius) {
    std::vector<Point> pts;
    for (int i = 0; i < points * 2; ++i) {
        // Tips and notches alternate at half steps, 36 degrees for five points. The default start
        // of -90 puts the first tip straight up, since y grows downwards.
        double ang = (rotationDeg + i * 180.0 / points) * kPi / 180.0;
        double r = (i % 2 == 0) ? outerR : innerR;
        pts.push_back({cx + std::cos(ang) * r, cy + std::sin(ang) * r});
    }
    return cornerRadius > 0 ? roundedPolygon(std::move(pts), cornerRadius) : polygon(std::move(pts));
}

Shape line(std::vector<Point> points) {
    // The points keep the caller's order and the path stays open, so no winding is imposed.
    return Shape([points = std::move(points)](cairo_t* cr) {
        if (points.empty()) return;
        cairo_move_to(cr, points[0].x, points[0].y);
        for (size_t i = 1; i < points.size(); ++i) cairo_line_to(cr, points[i].x, points[i].y);
    });
}

Shape capsule(Point a, Point b, double width) {
    return Shape([=](cairo_t* cr) {
        double ang = std::atan2(b.y - a.y, b.x - a.x);
        double r = width / 2.0;
        cairo_new_sub_path(cr);
        // Half a circle around b, then half around a, with Cairo joining them by one side and the
        // close adding the other. For a = (0,0), b = (10,0) and width 4 the outline runs (10,-2),
        // (10,2), (0,2), (0,-2). Equal points give ang 0 and a full circle.
        cairo_arc(cr, b.x, b.y, r, ang - kPi / 2, ang + kPi / 2);
        cairo_arc(cr, a.x, a.y, r, ang + kPi / 2, ang + 3 * kPi / 2);
        cairo_close_path(cr);
    });
}

} // namespace shape
} // namespace artcook

/*
 * Keeps a view rectangle inside a convex outline by working out where its centre may be. Outlines,
 * boxes included, are reduced to a counter-clockwise hull, and the confining step relies on that
 * winding. Each query shrinks the hull by the view's half extents and returns the wanted centre if
 * it lies in what remains, else the nearest point of its outline. Screen insets are handled by
 * confining the uncovered part and shifting the result back. Queries rewrite shared scratch
 * buffers although they are const, so calls on one object must not overlap.
 */
#include "engine/render/Confiner2D.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace eng {
namespace {

// Positive when b lies left of the line from o to a: (0,0), (1,0), (0,1) gives 1.
float cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Andrew's monotone chain; counter-clockwise, without collinear points.
std::vector<Vec2> convexHull(std::vector<Vec2> points) {
    // Both chains need this order, and it puts duplicates side by side for unique.
    std::sort(points.begin(), points.end(), [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    points.erase(std::unique(points.begin(), points.end()), points.end());
    if (points.size() < 3) return points;
    std::vector<Vec2> hull(points.size() * 2);
    size_t k = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
        hull[k++] = points[i];
    }
    // The upper chain runs back from the last point; `lower` stops it popping points of the
    // finished lower chain.
    for (size_t i = points.size() - 1, lower = k + 1; i > 0; --i) {
        while (k >= lower && cross(hull[k - 2], hull[k - 1], points[i - 1]) <= 0) --k;
        hull[k++] = points[i - 1];
    }
    // The upper chain ends on the starting point again, so the last entry is dropped.
    hull.resize(k - 1);
    return hull;
}

bool isConvex(const std::vector<Vec2>& poly) {
    float sign = 0;
    for (size_t i = 0; i < poly.size(); ++i) {
        float z = cross(poly[i], poly[(i + 1) % poly.size()], poly[(i + 2) % poly.size()]);
        // Straight corners and repeated points have no turning direction to compare.
        if (std::fabs(z) < 1e-9f) continue;
        if (sign == 0)
            sign = z;
        else if ((z > 0) != (sign > 0))
            return false;
    }
    return true;
}

Vec2 closestOnSegment(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 ab = b - a;
    float len2 = ab.sqrLength();
    float t = len2 > 0 ? std::clamp(Vec2::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return a + ab * t;
}

} // namespace

void Confiner2D::setBox(const Rect& box) {
    setPolygon({{box.x, box.y}, {box.xMax(), box.y}, {box.xMax(), box.yMax()}, {box.x, box.yMax()}});
}

void Confiner2D::setPolygon(std::vector<Vec2> points) {
    if (points.size() < 3) {
        _shape.clear();
        return;
    }
    // Hulled from a copy, because the convexity test needs the corners in their given order.
    std::vector<Vec2> hull = convexHull(points);
    if (!isConvex(points)) logWarning("Confiner2D: the shape is not convex; confining to its convex hull");
    // Corners all on one line leave a hull of two points, which counts as no shape.
    _shape = hull.size() >= 3 ? std::move(hull) : std::vector<Vec2>{};
}

Rect Confiner2D::openPart(Vec2 center, Vec2 half, float pixelsPerUnit) const {
    const ScreenInsets& in = screenInsets;
    const float k = pixelsPerUnit > 0.0f ? 1.0f / pixelsPerUnit : 0.0f;
    // Insets wider than the view leave an empty open part at their meeting line.
    const float x0 = center.x - half.x + in.left * k, x1 = center.x + half.x - in.right * k;
    const float y0 = center.y - half.y + in.bottom * k, y1 = center.y + half.y - in.top * k;
    const float xm = x0 <= x1 ? x0 : (x0 + x1) * 0.5f, ym = y0 <= y1 ? y0 : (y0 + y1) * 0.5f;
    return {xm, ym, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

Vec2 Confiner2D::confineView(Vec2 desired, Vec2 half, float pixelsPerUnit) const {
    if (pixelsPerUnit <= 0.0f || screenInsets == ScreenInsets{}) return confine(desired, half);
    // Confine the open part, then put the camera back around it.
    const Rect open = openPart(desired, half, pixelsPerUnit);
    // With half width 10, 10 pixels per unit and a left inset of 40, the open part is 16 wide and
    // its centre sits 2 right of the camera's.
    const Vec2 shift = open.center() - desired;
    return confine(open.center(), {open.width * 0.5f, open.height * 0.5f}) - shift;
}

Vec2 Confiner2D::confine(Vec2 desired, Vec2 half) const {
    if (!hasShape()) return desired;
    float minX = std::numeric_limits<float>::max(), minY = minX, maxX = -minX, maxY = -minX;
    for (Vec2 p : _shape) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    // Slack for rounding, so that a view exactly the shape's size still fits.
    constexpr float eps = 1e-5f;
    bool fitsX = maxX - minX + eps >= 2 * half.x;
    bool fitsY = maxY - minY + eps >= 2 * half.y;
    Vec2 target = desired;
    if (!fitsX) target.x = (minX + maxX) * 0.5f;
    if (!fitsY) target.y = (minY + maxY) * 0.5f;
    // An axis that does not fit adds no extent, or its edges would clip away the whole region.
    float ex = fitsX ? half.x : 0.0f;
    float ey = fitsY ? half.y : 0.0f;

    // The centres whose view fits: every edge's inner half-plane, moved
    // inwards by the view's extent along that edge's normal. Clip the
    // shape's bounding box by each of them.
    _region = {{minX, minY}, {maxX, minY}, {maxX, maxY}, {minX, maxY}};
    for (size_t i = 0; i < _shape.size() && !_region.empty(); ++i) {
        Vec2 a = _shape[i];
        Vec2 b = _shape[(i + 1) % _shape.size()];
        Vec2 normal = Vec2{-(b.y - a.y), b.x - a.x}.normalized(); // inward for counter-clockwise
        // For the left edge of a box from x = 0 and a half width of 2, the centre must keep x >=
        // 2, less the slack.
        float limit = Vec2::dot(normal, a) + ex * std::fabs(normal.x) + ey * std::fabs(normal.y) - eps;
        auto inside = [&](Vec2 p) { return Vec2::dot(normal, p) >= limit; };
        _scratch.clear();
        for (size_t j = 0; j < _region.size(); ++j) {
            Vec2 p = _region[j];
            Vec2 q = _region[(j + 1) % _region.size()];
            bool pin = inside(p), qin = inside(q);
            if (pin) _scratch.push_back(p);
            // The ends lie on opposite sides, so dp - dq is not zero; dp = 3 and dq = -1 cut at
            // 0.75 of the way.
            if (pin != qin) {
                float dp = Vec2::dot(normal, p) - limit;
                float dq = Vec2::dot(normal, q) - limit;
                _scratch.push_back(p + (q - p) * (dp / (dp - dq)));
            }
        }
        _region.swap(_scratch);
    }
    // The view can fit the bounding box yet not the shape, as in a triangle's corners.
    if (_region.empty()) return {(minX + maxX) * 0.5f, (minY + maxY) * 0.5f};

    bool inside = true;
    for (size_t i = 0; i < _region.size() && _region.size() >= 3; ++i)
        if (cross(_region[i], _region[(i + 1) % _region.size()], target) < -eps) inside = false;
    if (inside && _region.size() >= 3) return target;
    // Also covers a region shrunk to a point or a line, which has no interior to test.
    Vec2 best = _region[0];
    float bestDistance = std::numeric_limits<float>::max();
    for (size_t i = 0; i < _region.size(); ++i) {
        Vec2 c = closestOnSegment(target, _region[i], _region[(i + 1) % _region.size()]);
        float d = (c - target).sqrLength();
        if (d < bestDistance) {
            bestDistance = d;
            best = c;
        }
    }
    return best;
}

} // namespace eng

/*
 * Checks and compares outlines by kind, reading only the fields that kind uses, so leftover values
 * in the others change nothing.
 */
#include "engine/physics/ColliderShape.h"

#include <cmath>

namespace eng {
namespace {

// Each axis is tested by itself; a NaN fails the test, even against itself.
bool near(Vec2 a, Vec2 b, float tolerance) {
    return std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance;
}

bool finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

} // namespace

bool ColliderShape::isFinite() const {
    if (kind == Kind::Circle) return finite(center) && std::isfinite(radius);
    for (Vec2 corner : corners)
        if (!finite(corner)) return false;
    return true;
}

bool ColliderShape::nearlyEquals(const ColliderShape& other, float tolerance) const {
    if (kind != other.kind) return false;
    if (kind == Kind::Circle)
        return near(center, other.center, tolerance) && std::fabs(radius - other.radius) <= tolerance;
    // Corners are matched by index: the same box listed from another corner counts as different.
    for (size_t i = 0; i < corners.size(); ++i)
        if (!near(corners[i], other.corners[i], tolerance)) return false;
    return true;
}

} // namespace eng

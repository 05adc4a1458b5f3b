#pragma once
#include "engine/core/Vec2.h"

#include <array>

namespace eng {

// The outline of a collider in the frame of the body it is attached to
// (world units, unscaled body frame): a convex quad or a circle. Colliders
// compute it from their own fields and transform; the physics world turns
// it into a Box2D shape and compares it step by step to notice changes.
struct ColliderShape {
    enum class Kind { Polygon, Circle };

    Kind kind = Kind::Polygon;
    std::array<Vec2, 4> corners{}; // Polygon: the four corners of the box
    Vec2 center;                   // Circle
    float radius = 0.0f;           // Circle

    // True when no coordinate differs by more than `tolerance` world units;
    // rounding noise from a moving or spinning body must not count as a change.
    bool nearlyEquals(const ColliderShape& other, float tolerance) const;
    // False when a coordinate is NaN or infinite (a transform scaled by a
    // broken computation); Box2D must never see such a shape.
    bool isFinite() const;
};

} // namespace eng

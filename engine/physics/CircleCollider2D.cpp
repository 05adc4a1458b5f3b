/*
 * Turns the radius and offset into a circle in the body's frame, taking the two scales as the
 * lengths of (a, b) and (c, d) in the map.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

constexpr float kMinRadius = 0.005f; // world units; keeps a circle scaled to nothing valid for Box2D

} // namespace

void CircleCollider2D::setRadius(float radius) {
    _radius = radius;
    shapeChanged();
}

ColliderShape CircleCollider2D::shapeIn(const Affine2D& localToBody) const {
    float scaleX = std::sqrt(localToBody.a * localToBody.a + localToBody.b * localToBody.b);
    float scaleY = std::sqrt(localToBody.c * localToBody.c + localToBody.d * localToBody.d);
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Circle;
    shape.center = localToBody.apply(offset());
    // The sign of the radius is ignored: -0.5 with scales 2 and 3 gives 1.5.
    shape.radius = std::max(std::fabs(_radius) * std::max(scaleX, scaleY), kMinRadius);
    return shape;
}

} // namespace eng

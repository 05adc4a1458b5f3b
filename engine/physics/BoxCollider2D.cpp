#include "engine/physics/BoxCollider2D.h"

#include <cmath>

namespace eng {
namespace {

// Box2D welds polygon corners closer than a quarter of a centimetre, so a
// box scaled to nothing keeps this half extent (world units) instead.
constexpr float kMinHalfExtent = 0.005f;

Vec2 atLeast(Vec2 axis, Vec2 fallbackDirection) {
    float length = axis.length();
    if (length >= kMinHalfExtent) return axis;
    Vec2 direction = length > 0.0f ? axis / length : fallbackDirection;
    return direction * kMinHalfExtent;
}

} // namespace

void BoxCollider2D::setSize(Vec2 size) {
    _size = size;
    shapeChanged();
}

ColliderShape BoxCollider2D::shapeIn(const Affine2D& localToBody) const {
    Vec2 halfX = atLeast(localToBody.applyVector({std::fabs(_size.x) * 0.5f, 0.0f}), {1.0f, 0.0f});
    Vec2 halfY = atLeast(localToBody.applyVector({0.0f, std::fabs(_size.y) * 0.5f}), {-halfX.y, halfX.x});
    Vec2 center = localToBody.apply(offset());
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Polygon;
    shape.corners = {center - halfX - halfY, center + halfX - halfY, center + halfX + halfY, center - halfX + halfY};
    return shape;
}

} // namespace eng

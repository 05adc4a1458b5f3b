#pragma once
#include "engine/physics/Collider2D.h"

namespace eng {

// A box trigger: `size` and the offset are in the object's local units and
// are scaled and rotated by its transform (a scaled parent stretches it too).
class BoxCollider2D : public Collider2D {
public:
    Vec2 size() const { return _size; }
    void setSize(Vec2 size);

    ColliderShape shapeIn(const Affine2D& localToBody) const override;

private:
    Vec2 _size{1.0f, 1.0f};
};

} // namespace eng

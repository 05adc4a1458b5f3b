#pragma once
#include "engine/physics/Collider2D.h"

namespace eng {

// A round trigger. The radius is in local units and grows with the larger of
// the two scale factors of the transform (a circle stays a circle).
class CircleCollider2D : public Collider2D {
public:
    float radius() const { return _radius; }
    void setRadius(float radius);

    ColliderShape shapeIn(const Affine2D& localToBody) const override;

private:
    float _radius = 0.5f;
};

} // namespace eng

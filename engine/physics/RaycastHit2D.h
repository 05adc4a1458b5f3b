#pragma once
#include "engine/core/Vec2.h"

namespace eng {

class Collider2D;
class GameObject;

// The result of a line cast. The pointers are valid for the moment of the
// query only; keep a Ref to hold on to the object.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    GameObject* object = nullptr;
    Vec2 point;            // world point where the line enters the collider
    Vec2 normal;           // the collider's outward surface normal there
    float fraction = 0.0f; // 0 at `from`, 1 at `to`
    float distance = 0.0f; // world units from `from`
};

} // namespace eng

#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"

namespace eng {

// Moves its object (the camera's) onto the target's x/y in lateUpdate, after
// everything has moved this frame, then lets a Confiner2D on the same object
// keep the view inside the map. The camera keeps its own z.
class FollowCamera : public Component {
public:
    Ref<GameObject> target;
    Vec2 offset;

    void lateUpdate(float dt) override;
    // Follows and confines at once (after a teleport, or before the first frame).
    void snap();
};

} // namespace eng

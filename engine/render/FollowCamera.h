#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"

namespace eng {

// Moves its object (the camera's) onto the target's x/y in lateUpdate, after
// everything has moved this frame, then lets a Confiner2D on the same object
// keep the view inside the map. With screen edges covered (the confiner's
// screenInsets) the camera moves off the target only as far as it takes to
// keep `targetBox` in the open part of the screen, and the confiner keeps
// that open part inside the map. The camera keeps its own z.
class FollowCamera : public Component {
public:
    Ref<GameObject> target;
    Vec2 offset;
    // What the target draws around its position (world units); the point
    // itself when empty.
    Rect targetBox;

    void lateUpdate(float dt) override;
    // Follows and confines at once (after a teleport, or before the first frame).
    void snap();
};

} // namespace eng

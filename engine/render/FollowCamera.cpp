/*
 * Puts its object at the target's x/y plus the offset, passed through an enabled confiner;
 * lateUpdate() is just a snap() each frame.
 */
#include "engine/render/FollowCamera.h"

#include "engine/render/Camera.h"
#include "engine/render/Confiner2D.h"

namespace eng {

void FollowCamera::lateUpdate(float /*dt*/) { snap(); }

void FollowCamera::snap() {
    Vec3 position = transform().position();
    Vec2 desired = position.xy();
    // Without a target the object's own position is still confined below.
    if (GameObject* followed = target.get()) desired = followed->transform().position().xy() + offset;
    if (auto* confiner = gameObject().getComponent<Confiner2D>(); confiner && confiner->enabled()) {
        Camera* camera = gameObject().getComponent<Camera>();
        Vec2 half = camera ? camera->halfExtents() : Vec2{};
        desired = confiner->confine(desired, half);
    }
    transform().setPosition({desired.x, desired.y, position.z});
}

} // namespace eng

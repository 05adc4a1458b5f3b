#include "engine/render/FollowCamera.h"

#include "engine/render/Camera.h"
#include "engine/render/Confiner2D.h"

namespace eng {

void FollowCamera::lateUpdate(float /*dt*/) { snap(); }

namespace {

// How far to move a span [lo, hi] of the view so that [boxLo, boxHi] lies in
// it (its low end first when it does not fit).
float shiftToHold(float lo, float hi, float boxLo, float boxHi) {
    if (boxLo < lo) return boxLo - lo;
    if (boxHi > hi) return boxHi - hi;
    return 0.0f;
}

} // namespace

void FollowCamera::snap() {
    Vec3 position = transform().position();
    Vec2 desired = position.xy();
    GameObject* followed = target.get();
    if (followed) desired = followed->transform().position().xy() + offset;
    if (auto* confiner = gameObject().getComponent<Confiner2D>(); confiner && confiner->enabled()) {
        Camera* camera = gameObject().getComponent<Camera>();
        if (camera) {
            const Vec2 half = camera->halfExtents();
            const float ppu = camera->pixelsPerUnit();
            if (followed && confiner->screenInsets != ScreenInsets{}) {
                const Vec2 at = followed->transform().position().xy();
                const Rect open = confiner->openPart(desired, half, ppu);
                desired.x += shiftToHold(open.x, open.xMax(), at.x + targetBox.x, at.x + targetBox.xMax());
                desired.y += shiftToHold(open.y, open.yMax(), at.y + targetBox.y, at.y + targetBox.yMax());
            }
            desired = confiner->confineView(desired, half, ppu);
        } else {
            desired = confiner->confine(desired, {});
        }
    }
    transform().setPosition({desired.x, desired.y, position.z});
}

} // namespace eng

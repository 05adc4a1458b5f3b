/*
 * Moves a body in two phases kept in two flags: begin() raises startMove, and step() hops until
 * `at` nears endPos1, then swaps the flags and chases the hero's current position.
 */
#include "world/PickupFlight.h"

#include "engine/physics/RigidBody2D.h"

#include <algorithm>

namespace cf {

void PickupFlight::begin(eng::Vec3 at, eng::Vec2 hero) {
    originPos = at;
    oneDir = (at.xy() - hero).normalized();
    endPos1 = {at.x + oneDir.x * 2.0f / 3.0f, at.y + oneDir.y * 2.0f / 3.0f, at.z};
    moveSpeedMu = 10.0f;
    startMove = true;
}

bool PickupFlight::step(eng::RigidBody2D& body, eng::Vec3 at, eng::Vec3 hero, float dt) {
    if (startMove) {
        // The change is per call, not per second: the first hop step already moves at 9, the ninth
        // at 1.
        moveSpeedMu = std::max(moveSpeedMu - 1.0f, 1.0f);
        body.movePosition(body.position() + oneDir * (dt * moveSpeedMu));
        if ((at - endPos1).length() < 0.1f) {
            moveSpeedMu = 3.0f;
            startMove = false;
            moveToTarget = true;
        }
        return false;
    }
    if (!moveToTarget) return false;
    moveSpeedMu = std::min(moveSpeedMu + 0.1f, 5.0f);
    const eng::Vec2 d = (hero.xy() - body.position()).normalized();
    body.movePosition(body.position() + d * (dt * moveSpeedMu));
    return (at - hero).length() < 0.1f;
}

} // namespace cf

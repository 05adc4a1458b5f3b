#pragma once
#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"

namespace eng {
class RigidBody2D;
}

namespace cf {

// The way a collected gem or pick-up comes home: a hop of 2/3 unit away
// from the hero, slowing from 10 to 1 unit per second, then a flight into
// the hero speeding up from 3 to 5. Advanced once per physics step.
struct PickupFlight {
    eng::Vec3 originPos;
    eng::Vec3 endPos1;         // where the hop ends
    eng::Vec2 oneDir;          // unit vector from the hero to the thing at pick-up
    float moveSpeedMu = 3.0f;  // world units per second
    bool startMove = false;    // hopping
    bool moveToTarget = false; // flying to the hero

    // Starts (or restarts) the hop from `at`, away from the hero at `hero`.
    void begin(eng::Vec3 at, eng::Vec2 hero);
    // One physics step of `dt` seconds for the body now at `at`; true once
    // it is within 0.1 of the hero.
    bool step(eng::RigidBody2D& body, eng::Vec3 at, eng::Vec3 hero, float dt);
};

} // namespace cf

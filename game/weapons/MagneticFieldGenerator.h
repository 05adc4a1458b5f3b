#pragma once
#include "engine/core/Vec3.h"
#include "weapons/Bullet.h"
#include <cstdint>

namespace cf {

// Where a field generator's orbiting body is in its activation.
enum class MagneticFieldGeneratorBulletStatus : int32_t {
    Showing = 0, // growing out from the hero to the full orbit radius
    Show = 1,    // circling at the full radius
    Hiding = 2,  // shrinking back towards the hero
};

// One orbiting body: grows from the hero to the full orbit (range x
// radius) in about 0.5 s, circles at the weapon's rotation speed (degrees
// per frame) and shrinks back in the activation's last 0.5 s. Hits a
// monster once per contact, pushed away from the hero; breaks firepits.
class MagneticFieldGenerator : public Bullet {
public:
    float radius = 1.0f; // orbit radius factor
    float angle = 0.0f;  // degrees on the orbit
    MagneticFieldGeneratorBulletStatus status = MagneticFieldGeneratorBulletStatus::Showing;
    float curExistTime = 0.0f;   // seconds since the body was (re)used
    float radiusAddSpeed = 0.0f; // units per frame, growing and shrinking
    float curRadius = 0.0f;      // distance from the hero now

    void init() override { resetSpeed(); }
    void onResume() override;
    // Scale = the weapon's range, and the body's picture for the level.
    void updateData();
    void update(float dt) override;
    void onTriggerEnter(eng::Collider2D& other) override;

    // One frame of the orbit (unpaused) with the weapon's numbers.
    void step(float dt, float attackRange, float duration, float rotateSpeed, eng::Vec3 heroPos);

private:
    void resetSpeed();
};

} // namespace cf

#pragma once
#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"

namespace cf {

// What the weapons ask of the hero, in one place: where bullets start,
// whether the hero can fire at all, and the attack pose.
class WeaponHero {
public:
    // A hero exists and its run state is alive.
    static bool canFire();
    // World position of the hero's fire point (the hero's own position when
    // it has none; the origin without a hero).
    static eng::Vec3 firePointPosition();
    static eng::Vec3 position();
    // The short "wuqi" attack pose over the walk; ignored while one plays.
    static void playAttack();
};

} // namespace cf

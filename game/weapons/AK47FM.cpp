/*
 * Fires a burst along the stick, spreading its bullets around the fire point. The burst routine of
 * the base class calls shoot() once for each bullet, and shoot() reads the stick and the facing
 * afresh, so a burst can turn while it runs.
 */
#include "weapons/AK47FM.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "run/FireManagerInfo.h"
#include "weapons/Bullet.h"
#include "weapons/WeaponHero.h"

namespace cf {

eng::Vec2 AK47FM::burstDirection(eng::Vec2 stick, FaceDirection face) {
    if (stick.x != 0.0f || stick.y != 0.0f) return stick;
    switch (face) {
    case FaceDirection::Top:
        return {0, 1};
    case FaceDirection::Bottom:
        return {0, -1};
    case FaceDirection::Left:
        return {-1, 0};
    case FaceDirection::Right:
        return {1, 0};
    }
    return {0, -1};
}

// With the stick at rest n is zero, 0 < 0 fails, and the shift goes along x.
eng::Vec3 AK47FM::spreadPosition(eng::Vec3 firePoint, eng::Vec2 stick, float r) {
    eng::Vec2 n = stick.sqrLength() > 0.0f ? stick.normalized() : eng::Vec2{};
    if (n.x < n.y)
        firePoint.y += r;
    else
        firePoint.x += r;
    return firePoint;
}

// The cooldown counts from the last bullet.
void AK47FM::fireToNearest() { fireBurst(0.1f, 0.0f); }

void AK47FM::shoot() {
    WeaponHero::playAttack();
    eng::Vec2 stick = WeaponHero::joystickDir();
    // createBullet has already placed the bullet on the fire point and set it moving, so the
    // shifted position must be written afterwards.
    if (Bullet* b = createBullet(burstDirection(stick, WeaponHero::faceDirection()))) {
        float r = eng::Random::range(-0.35f, 0.35f);
        b->transform().setPosition(spreadPosition(WeaponHero::firePointPosition(), stick, r));
    }
}

} // namespace cf

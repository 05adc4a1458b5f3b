/*
 * Moves one body around the hero in polar coordinates: each unpaused frame the status decides
 * whether the radius grows, holds or shrinks, then the angle turns and the position is written
 * outright. Range, duration and rotation speed are read from the weapon's record every frame,
 * while the radius speed stays as computed at init or resume. The body does not end itself after
 * shrinking; it keeps circling close to the hero until its owner returns it.
 */
#include "weapons/MagneticFieldGenerator.h"

#include "engine/core/Angle.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "run/FireManagerInfo.h"
#include "weapons/FireManager.h"
#include "weapons/WeaponHero.h"
#include "weapons/WeaponTargets.h"

#include <cmath>

namespace cf {

using Status = MagneticFieldGeneratorBulletStatus;

void MagneticFieldGenerator::onResume() {
    curRadius = 0.1f;
    status = Status::Showing;
    curExistTime = 0.0f;
    resetSpeed();
}

// The frame time is sampled once: at 60 frames per second with range and radius 1 the step is
// 2/60, about 0.033 units, so growth takes a little under 30 frames.
void MagneticFieldGenerator::resetSpeed() {
    const FireManagerInfo* record = weaponInfo();
    float range = record ? record->attackRange() : 1.0f;
    // One frame's share of twice the orbit: full radius in about 0.5 s.
    radiusAddSpeed = eng::Time::deltaTime() * range * radius * 2.0f;
}

void MagneticFieldGenerator::updateData() {
    const FireManagerInfo* record = weaponInfo();
    float r = record ? record->attackRange() : 1.0f;
    transform().setLocalScale({r, r, 1});
    applyLook(weaponLevel());
}

void MagneticFieldGenerator::update(float dt) {
    Bullet::update(dt);
    if (runPaused() || inPool()) return;
    const FireManagerInfo* record = weaponInfo();
    if (!record) return;
    step(dt, record->attackRange(), record->duration(), record->rotateSpeed(), WeaponHero::position());
}

void MagneticFieldGenerator::step(float dt, float attackRange, float duration, float rotateSpeed, eng::Vec3 heroPos) {
    float full = attackRange * radius;
    bool shrink = status == Status::Hiding;
    if (!shrink) {
        curExistTime += dt;
        // Leaves the last 0.5 s for shrinking: with a duration of 5 the body starts hiding once it
        // has lived more than 4.5 s, even if it never reached the full radius.
        if (curExistTime + 0.5f > duration) {
            status = Status::Hiding;
            shrink = true;
        } else if (status == Status::Showing && curRadius < full) {
            curRadius += radiusAddSpeed;
            if (curRadius >= full) {
                curRadius = full;
                status = Status::Show;
            }
        }
    }
    // A body back at Showing cannot grow again, because its time is already past the limit and
    // that test comes before the growth branch.
    if (shrink && curRadius > 0.1f) {
        curRadius -= radiusAddSpeed;
        if (curRadius <= 0.1f) {
            curRadius = 0.1f;
            status = Status::Showing; // set to Hiding again next frame: it rests at 0.1
        }
    }
    // The turn is not scaled by dt; fmod keeps the angle within one circle, so 358 plus 4 becomes
    // 2.
    angle = std::fmod(angle + rotateSpeed, 360.0f);
    float rad = eng::radians(angle);
    transform().setPosition({heroPos.x + std::cos(rad) * curRadius, heroPos.y + std::sin(rad) * curRadius, heroPos.z});
}

void MagneticFieldGenerator::onTriggerEnter(eng::Collider2D& other) {
    if (Monster* m = WeaponTargets::livingMonster(other)) {
        WeaponTargets::hit(*m, damage(), true, {});
    } else if (MapItem* item = WeaponTargets::mapItem(other)) {
        WeaponTargets::breakMapItem(*item);
    }
}

} // namespace cf

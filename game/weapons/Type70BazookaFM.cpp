/*
 * Fires a fan of three rockets at the nearest target in one call. The active phase ends on the
 * timer even when there was no target and nothing was fired.
 */
#include "weapons/Type70BazookaFM.h"

#include "engine/core/Angle.h"
#include "run/FireManagerInfo.h"
#include "weapons/Bullet.h"
#include "weapons/WeaponHero.h"
#include "weapons/WeaponTargets.h"

#include <cmath>

namespace cf {

void Type70BazookaFM::fireToNearest() {
    finished = false;
    volley();
    invoke("finish", 0.5f, [this] { finish(); });
}

void Type70BazookaFM::volley() {
    const FireManagerInfo* record = info();
    if (!record) return;
    float s = record->moveSpeed();
    WeaponTarget target = WeaponTargets::nearestOnScreen();
    if (!target) return;
    WeaponHero::playAttack();
    eng::Vec2 d = getFireDir(WeaponHero::firePointPosition().xy(), target.position.xy());
    float theta = std::atan2(d.y, d.x);
    // This is 15 degrees: for a target straight to the right the rockets leave at 0, 15 and -15
    // degrees, so the first flies at the target.
    const float spread = eng::kPi / 12.0f;
    for (float a : {theta, theta + spread, theta - spread}) {
        eng::Vec2 dir{std::cos(a), std::sin(a)};
        if (Bullet* rocket = createBullet(dir)) {
            rocket->moveSpeed = s;
            rocket->moveTo(dir);
        }
    }
}

} // namespace cf

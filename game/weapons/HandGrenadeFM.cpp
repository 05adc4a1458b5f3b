/*
 * Throws the record's amount of grenades in one frame, each picking its target anew, then waits
 * out a short active phase.
 */
#include "weapons/HandGrenadeFM.h"

#include "run/FireManagerInfo.h"
#include "weapons/HandGrenade.h"
#include "weapons/WeaponHero.h"
#include "weapons/WeaponTargets.h"

namespace cf {

void HandGrenadeFM::fireToNearest() {
    finished = false;
    const FireManagerInfo* record = info();
    int32_t n = record ? record->amount() : 0;
    for (int32_t i = 0; i < n; ++i) fire();
    invoke("finish", 0.5f, [this] { finish(); });
}

void HandGrenadeFM::fire() {
    WeaponHero::playAttack();
    const FireManagerInfo* record = info();
    if (!record) return;
    float s = record->moveSpeed();
    float r = record->attackRange();
    WeaponTarget target = WeaponTargets::nearestOnScreen();
    if (!target) return;
    eng::Vec2 o = target.position.xy() - WeaponHero::firePointPosition().xy();
    auto* grenade = dynamic_cast<HandGrenade*>(createBullet(o));
    if (!grenade) return;
    // createBullet launched it with the full offset as direction, so distance would scale the
    // speed; the unit direction replaces that.
    grenade->setDir(o.sqrLength() > 0.0f ? o.normalized() : eng::Vec2{});
    grenade->damageRadiusM = r;
    // Takes effect at the grenade's next physics step, which calls setDir again.
    grenade->moveSpeed = s;
}

} // namespace cf

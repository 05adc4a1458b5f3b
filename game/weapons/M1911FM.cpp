#include "weapons/M1911FM.h"

#include "run/FireManagerInfo.h"
#include "weapons/WeaponHero.h"
#include "weapons/WeaponTargets.h"

namespace cf {

void M1911FM::fireToNearest() { fireBurst(0.3f, 0.5f); }

void M1911FM::shoot() {
    WeaponTarget target = WeaponTargets::nearestOnScreen();
    if (!target) return;
    WeaponHero::playAttack();
    // The offset itself: the bullet covers it in 1 / moveSpeed seconds.
    createBullet(target.position.xy() - WeaponHero::firePointPosition().xy());
}

} // namespace cf

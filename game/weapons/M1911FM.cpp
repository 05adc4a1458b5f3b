/*
 * Runs the volley as a routine that looks for a target at each shot, so later shots follow
 * whatever is nearest by then.
 */
#include "weapons/M1911FM.h"

#include "run/FireManagerInfo.h"
#include "weapons/WeaponHero.h"
#include "weapons/WeaponTargets.h"

namespace cf {

void M1911FM::fireToNearest() {
    finished = false;
    const FireManagerInfo* record = info();
    startRoutine(fire(record ? record->amount() : 0));
}

eng::Routine M1911FM::fire(int32_t n) {
    while (n > 0) {
        --n;
        // Scheduled with the last shot, before the target search, so the rest time runs even if
        // that shot is skipped.
        if (n == 0) invoke("finish", 0.5f, [this] { finish(); });
        shoot();
        co_await eng::wait(0.3f);
    }
}

void M1911FM::shoot() {
    WeaponTarget target = WeaponTargets::nearestOnScreen();
    if (!target) return;
    WeaponHero::playAttack();
    // The offset itself: the bullet covers it in 1 / moveSpeed seconds.
    createBullet(target.position.xy() - WeaponHero::firePointPosition().xy());
}

} // namespace cf

/*
 * Keeps a damaging field centred on the hero. Trigger enter and exit maintain enemyList;
 * fixedUpdate follows the hero, accumulates time and calls damageTick, which hits the listed
 * monsters and drops the dead ones. Scale and picture are set in updateUpgradeAfter alone, so it
 * has to run again after the weapon's range or level changes.
 */
#include "weapons/TeslaCoil.h"

#include "actors/Monster.h"
#include "engine/core/Transform.h"
#include "run/FireManagerInfo.h"
#include "sound/SoundCues.h"
#include "weapons/FireManager.h"
#include "weapons/RefList.h"
#include "weapons/WeaponHero.h"
#include "weapons/WeaponTargets.h"
#include "world/MapItem.h"

#include <algorithm>

namespace cf {

void TeslaCoil::updateUpgradeAfter() {
    const FireManagerInfo* record = weaponInfo();
    float r = record ? record->attackRange() : 1.0f;
    transform().setLocalScale({r, r, 1});
    applyLook(weaponLevel());
}

void TeslaCoil::fixedUpdate(float dt) {
    // Done before the pause check, so the field stays on the hero while the damage timer stands
    // still.
    transform().setPosition(WeaponHero::position());
    if (runPaused()) return;
    const FireManagerInfo* record = weaponInfo();
    if (!record) return;
    damageTime += dt;
    if (damageTime >= record->damageInterval()) {
        // The overshoot is dropped, not carried over: with an interval of 0.05 and steps of 0.02 a
        // tick comes every third step, after 0.06 s.
        damageTime = 0.0f;
        damageTick();
    }
}

void TeslaCoil::damageTick() {
    int32_t dmg = damage();
    if (!enemyList.empty()) SoundCues::weaponFired(FireManagerType::TeslaCoil);
    // Dead entries are gathered first and erased after the loop, because erasing from enemyList
    // inside it would invalidate its iterators.
    std::vector<Monster*>& gone = _gone;
    gone.clear();
    for (const eng::Ref<Monster>& ref : enemyList) {
        Monster* m = ref.get();
        if (!m || WeaponTargets::isDead(*m))
            gone.push_back(m);
        else
            WeaponTargets::hit(*m, dmg, false, {});
    }
    // Erases one entry per gathered pointer, so a monster listed twice is gathered twice and
    // leaves completely. A null pointer matches an entry whose reference is empty.
    for (Monster* m : gone) {
        auto it =
            std::find_if(enemyList.begin(), enemyList.end(), [m](const eng::Ref<Monster>& r) { return r.get() == m; });
        if (it != enemyList.end()) enemyList.erase(it);
    }
}

void TeslaCoil::onTriggerEnter(eng::Collider2D& other) {
    if (Monster* m = WeaponTargets::monster(other)) {
        WeaponTargets::hit(*m, damage(), false, {});
        // One entry per enter, and exit removes one: a monster with two open contacts is hit twice
        // per tick and stays listed until both end.
        enemyList.emplace_back(m);
    } else if (MapItem* item = WeaponTargets::mapItem(other)) {
        item->boom();
    }
}

void TeslaCoil::onTriggerExit(eng::Collider2D& other) {
    if (Monster* m = WeaponTargets::monster(other)) {
        auto it =
            std::find_if(enemyList.begin(), enemyList.end(), [m](const eng::Ref<Monster>& r) { return r.get() == m; });
        if (it != enemyList.end()) enemyList.erase(it);
    }
}

} // namespace cf

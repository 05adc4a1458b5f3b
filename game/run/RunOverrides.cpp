/*
 * Takes a new snapshot of the run controller's override fields on each call, so later edits show
 * up in the next one; without a debug build or a GameManager the defaults remain.
 */
#include "run/RunOverrides.h"

#include "core/BuildFlags.h"
#include "core/GameManager.h"

namespace cf {

RunOverrides RunOverrides::fromRunController() {
    RunOverrides overrides;
    if (kDebugBuild) {
        if (const GameManager* gm = GameManager::instance()) {
            overrides.level = gm->level;
            overrides.hp = gm->hp;
            overrides.hpMax = gm->hpMax;
            overrides.defaultWeapon = gm->defaultWeapon;
            overrides.defaultWeaponLevel = gm->defaultWeaponLevel;
            overrides.boxAmount = gm->boxAmount;
        }
    }
    return overrides;
}

} // namespace cf

#include "weapons/WeaponDump.h"

#include "content/EnumNames.h"
#include "content/FireManagerType.h"
#include "run/FireManagerInfo.h"
#include "weapons/FireManager.h"
#include "weapons/FireManagerControl.h"

#include <string>

namespace cf {

nlohmann::json weaponsDumpJson() {
    nlohmann::json weapons = nlohmann::json::array();
    const FireManagerControl* slots = FireManagerControl::instance();
    if (!slots) return weapons;
    for (const eng::Ref<FireManager>& ref : slots->getFireManagerList()) {
        const FireManager* fm = ref.get();
        if (!fm) continue;
        const FireManagerInfo* record = fm->info();
        weapons.push_back({{"type", std::string(enumName(fm->type))},
                           {"level", record ? record->level() : 0},
                           {"super", record && record->superWeapon()},
                           {"cooldown", fm->time},
                           {"idle", fm->finished},
                           {"liveBullets", fm->liveBullets()},
                           {"bulletsMade", fm->bulletsCreated()},
                           {"shots", fm->shotsFired()}});
    }
    return weapons;
}

} // namespace cf

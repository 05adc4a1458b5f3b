/*
 * Chooses the targets of one volley and sends a pooled intercom to each. fireToNearest takes one
 * snapshot of monsters and the nearest firepit for all drops, and fire hands the target and the
 * weapon's numbers to the body.
 */
#include "weapons/IntercomsFM.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "run/FireManagerInfo.h"
#include "weapons/Intercoms.h"
#include "weapons/WeaponHero.h"
#include "weapons/WeaponTargets.h"
#include "world/MapItem.h"
#include "world/MapItemManager.h"
#include "world/MonsterManager.h"

namespace cf {

void IntercomsFM::fireToNearest() {
    finished = false;
    MonsterManager* monsters = MonsterManager::instance();
    MapItemManager* items = MapItemManager::instance();
    std::vector<Monster*> list = monsters ? monsters->getInScreen2MonsterList() : std::vector<Monster*>{};
    MapItem* item = items ? items->getMinDisInScreenMapItem() : nullptr;
    const FireManagerInfo* record = info();
    int32_t n = record ? record->amount() : 0;
    for (int32_t i = 0; i < n; ++i) {
        // Draws 0 to 50 choose a monster, 51 values out of 100. A higher draw without a firepit
        // drops nothing, even with monsters left.
        if (eng::Random::range(0, 100) <= 50 && !list.empty()) {
            int pick = eng::Random::range(0, static_cast<int>(list.size()));
            Monster* m = list[static_cast<size_t>(pick)];
            // Taken out of the local list so that no later drop of this volley picks it again.
            list.erase(list.begin() + pick);
            fire(WeaponTargets::positionOf(*m), true);
        } else if (item) {
            fire(item->transform().position(), false);
        }
    }
    invoke("finish", 0.5f, [this] { finish(); });
}

void IntercomsFM::fire(eng::Vec3 target, bool attackPose) {
    if (attackPose) WeaponHero::playAttack();
    auto* body = dynamic_cast<Intercoms*>(createBullet({0, 0}));
    if (!body) return;
    body->setTargetPos(target);
    const FireManagerInfo* record = info();
    // May be set after setTargetPos, since the body reads both values when it lands.
    body->existTime = record ? record->duration() : 0.0f;
    body->damageRange = record ? record->attackRange() : 1.0f;
}

} // namespace cf

/*
 * Strikes with a volley of bolts that share one list of monsters. fireToNearest takes the list
 * once and passes it by reference to fire, which chooses a target, removes a randomly picked
 * monster and places the bolt.
 */
#include "weapons/LightningRodFM.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "run/FireManagerInfo.h"
#include "weapons/LightningRod.h"
#include "weapons/WeaponHero.h"
#include "weapons/WeaponTargets.h"
#include "world/MapItemManager.h"
#include "world/MonsterManager.h"

namespace cf {

void LightningRodFM::fireToNearest() {
    finished = false;
    const FireManagerInfo* record = info();
    int32_t n = record ? record->amount() : 0;
    MonsterManager* monsters = MonsterManager::instance();
    std::vector<Monster*> list = monsters ? monsters->getInScreen2MonsterList() : std::vector<Monster*>{};
    for (int32_t i = 0; i < n; ++i) fire(list);
    invoke("finish", 0.5f, [this] { finish(); });
}

void LightningRodFM::fire(std::vector<Monster*>& list) {
    MapItemManager* items = MapItemManager::instance();
    MonsterManager* monsters = MonsterManager::instance();
    MapItem* item = items ? items->getMinDisInScreenMapItem() : nullptr;
    const FireManagerInfo* record = info();
    float r = record ? record->attackRange() : 1.0f;
    WeaponTarget target;
    if (item) {
        // The list is left alone: every bolt of the volley strikes the same target.
        Monster* nearest = list.empty() || !monsters ? nullptr : monsters->getNearest();
        // With no monster in the list the nearest is passed as null, which leaves the firepit as
        // the candidate.
        target = WeaponTargets::choose(nearest, item, WeaponHero::position());
    } else if (!list.empty()) {
        int pick = eng::Random::range(0, static_cast<int>(list.size()));
        target = WeaponTargets::choose(list[static_cast<size_t>(pick)], nullptr, {});
        // Removal shows in the caller's list, so the next bolt picks another monster: with five
        // bolts, three monsters and no firepit, the last two find no target.
        list.erase(list.begin() + pick);
    }
    // Checked before the pose and the pool, so a bolt without a target neither plays the attack
    // nor counts as a shot.
    if (!target) return;
    WeaponHero::playAttack();
    auto* bolt = dynamic_cast<LightningRod*>(createBullet({0, 0}));
    if (!bolt) return;
    bolt->updateLine(target.position);
    bolt->transform().setLocalScale({r, r, 1});
}

} // namespace cf

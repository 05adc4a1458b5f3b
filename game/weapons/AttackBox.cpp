/*
 * Tracks what stands inside a slash's area and applies the slash's damage to it. The trigger
 * callbacks keep the two lists current between slashes; damage() stores the amount and schedules
 * waitDamage(), which strikes whatever the lists hold at that later moment. A monster that enters
 * during the delay is therefore hit too, and one that leaves in time is not.
 */
#include "weapons/AttackBox.h"

#include "actors/Monster.h"
#include "core/EventManager.h"
#include "engine/core/GameObject.h"
#include "run/FireManagerInfo.h"
#include "weapons/FireManager.h"
#include "weapons/RefList.h"
#include "weapons/WeaponTargets.h"
#include "world/MapItem.h"

namespace cf {

void AttackBox::onTriggerEnter(eng::Collider2D& other) {
    if (Monster* m = WeaponTargets::monster(other)) {
        if (!containsRef(list, m)) list.emplace_back(m);
    } else if (MapItem* item = WeaponTargets::mapItem(other)) {
        if (!containsRef(mapItemList, item)) mapItemList.emplace_back(item);
    }
}

void AttackBox::onTriggerExit(eng::Collider2D& other) {
    if (Monster* m = WeaponTargets::monster(other))
        eraseFirstRef(list, m);
    else if (MapItem* item = WeaponTargets::mapItem(other))
        eraseFirstRef(mapItemList, item);
}

void AttackBox::damage(int32_t v) {
    damageAmount = v;
    invoke("waitDamage", 0.05f, [this] { waitDamage(); });
}

void AttackBox::waitDamage() {
    // The knife is looked up among the parents only to decide on the heal; without one, monsters
    // still take damageAmount.
    const FireManager* knife = gameObject().getComponentInParent<FireManager>();
    const FireManagerInfo* record = knife ? knife->info() : nullptr;
    bool healed = false;
    // Dead (or gone) monsters leave the list instead of being hit again.
    std::erase_if(list, [&](const eng::Ref<Monster>& ref) {
        Monster* m = ref.get();
        if (!m || WeaponTargets::isDead(*m)) return true;
        WeaponTargets::hit(*m, damageAmount, true, {});
        if (record && record->superWeapon() && !healed) {
            healed = true; // one heal per slash, however many it reaches
            EventManager::instance().triggerEvent(GameEvent::PlayerAddHp, superHeal);
        }
        // A monster this hit has just killed stays listed for now; it goes when it leaves the area
        // or at the next slash.
        return false;
    });
    // Breaking raises MapItemBoom, which may change nothing here; walk a copy.
    std::vector<eng::Ref<MapItem>> items;
    // The swap also empties mapItemList, so the next slash does not break the same items again.
    items.swap(mapItemList);
    for (const eng::Ref<MapItem>& item : items)
        if (item) item->boom();
}

} // namespace cf

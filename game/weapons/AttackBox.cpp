#include "weapons/AttackBox.h"

#include "actors/Monster.h"
#include "core/EventManager.h"
#include "engine/core/GameObject.h"
#include "run/FireManagerInfo.h"
#include "weapons/FireManager.h"
#include "weapons/WeaponTargets.h"
#include "world/MapItem.h"

#include <algorithm>

namespace cf {
namespace {

template <class T>
bool contains(const std::vector<eng::Ref<T>>& v, T* x) {
    return std::any_of(v.begin(), v.end(), [x](const eng::Ref<T>& r) { return r.get() == x; });
}

template <class T>
void eraseOne(std::vector<eng::Ref<T>>& v, T* x) {
    auto it = std::find_if(v.begin(), v.end(), [x](const eng::Ref<T>& r) { return r.get() == x; });
    if (it != v.end()) v.erase(it);
}

} // namespace

void AttackBox::onTriggerEnter(eng::Collider2D& other) {
    if (Monster* m = WeaponTargets::monster(other)) {
        if (!contains(list, m)) list.emplace_back(m);
    } else if (MapItem* item = WeaponTargets::mapItem(other)) {
        if (!contains(mapItemList, item)) mapItemList.emplace_back(item);
    }
}

void AttackBox::onTriggerExit(eng::Collider2D& other) {
    if (Monster* m = WeaponTargets::monster(other))
        eraseOne(list, m);
    else if (MapItem* item = WeaponTargets::mapItem(other))
        eraseOne(mapItemList, item);
}

void AttackBox::damage(int32_t v) {
    damageAmount = v;
    invoke("waitDamage", 0.05f, [this] { waitDamage(); });
}

void AttackBox::waitDamage() {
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
            EventManager::Instance().TriggerEvent(GameEvent::PlayerAddHp, superHeal);
        }
        return false;
    });
    // Breaking raises MapItemBoom, which may change nothing here; walk a copy.
    std::vector<eng::Ref<MapItem>> items;
    items.swap(mapItemList);
    for (const eng::Ref<MapItem>& item : items)
        if (item) item->boom();
}

} // namespace cf

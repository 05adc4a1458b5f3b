/*
 * Resolves a bullet's contact as monster, wall or firepit, in that order.
 */
#include "weapons/M1911.h"

#include "weapons/WeaponTargets.h"

namespace cf {

void M1911::onTriggerEnter(eng::Collider2D& other) {
    // Contacts that arrive after the bullet went back to the pool are ignored, so it cannot hit a
    // second monster.
    if (inPool()) return;
    if (Monster* m = WeaponTargets::monster(other)) {
        destroySelf();
        WeaponTargets::hit(*m, damage(), true, {});
    } else if (WeaponTargets::isWall(other)) {
        destroySelf();
    } else if (MapItem* item = WeaponTargets::mapItem(other)) {
        WeaponTargets::breakMapItem(*item);
    }
}

} // namespace cf

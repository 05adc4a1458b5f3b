/*
 * Handles what an AK47 bullet touches, testing for a monster, then a wall, then a map item; the
 * first two return the bullet to its pool.
 */
#include "weapons/AK47.h"

#include "actors/Monster.h"
#include "actors/MovingObject.h"
#include "engine/core/Transform.h"
#include "weapons/WeaponTargets.h"

namespace cf {

void AK47::onTriggerEnter(eng::Collider2D& other) {
    if (inPool()) return; // a bullet hits at most one monster, even within one step
    if (Monster* m = WeaponTargets::monster(other)) {
        destroySelf();
        // Still valid after destroySelf(), which pools and deactivates the bullet but leaves its
        // position alone.
        eng::Vec2 k = MovingObject::getRepelDir(WeaponTargets::positionOf(*m).xy(), transform().position().xy());
        WeaponTargets::hit(*m, damage(), true, k * 0.5f);
    } else if (WeaponTargets::isWall(other)) {
        destroySelf();
    } else if (MapItem* item = WeaponTargets::mapItem(other)) {
        WeaponTargets::breakMapItem(*item);
    }
}

} // namespace cf

/*
 * Counts every monster and firepit the rocket strikes and ends it once the count exceeds the
 * record's penetration; a wall ends it at once.
 */
#include "weapons/Type70Bazooka.h"

#include "actors/MovingObject.h"
#include "engine/core/Transform.h"
#include "run/FireManagerInfo.h"
#include "weapons/FireManager.h"
#include "weapons/WeaponTargets.h"

namespace cf {

bool Type70Bazooka::spent() const {
    const FireManagerInfo* record = weaponInfo();
    // With a penetration of 2, the first and second hits fly on and the third stops the rocket.
    // Without a record the first hit does.
    return !record || record->penetrateAmount() < static_cast<float>(penetrate);
}

void Type70Bazooka::onTriggerEnter(eng::Collider2D& other) {
    if (inPool()) return;
    if (Monster* m = WeaponTargets::monster(other)) {
        ++penetrate;
        eng::Vec2 k = MovingObject::getRepelDir(WeaponTargets::positionOf(*m).xy(), transform().position().xy());
        WeaponTargets::hit(*m, damage(), true, k);
        if (spent()) destroySelf();
    } else if (MapItem* item = WeaponTargets::mapItem(other)) {
        ++penetrate;
        if (spent()) destroySelf();
        WeaponTargets::breakMapItem(*item);
    } else if (WeaponTargets::isWall(other)) {
        destroySelf();
    }
}

} // namespace cf

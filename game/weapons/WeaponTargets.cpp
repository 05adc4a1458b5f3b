/*
 * Turns physics contacts and the managers' nearest candidates into things a weapon can aim at or
 * damage. nearestOnScreen collects one monster and one map item and lets choose decide between
 * them; the contact methods sort a collider by its tag before fetching the component. Health goes
 * through the monster's hpManager, both for the dead test and for damage.
 */
#include "weapons/WeaponTargets.h"

#include "actors/HpManager.h"
#include "actors/Monster.h"
#include "actors/Tags.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "weapons/WeaponHero.h"
#include "world/MapItem.h"
#include "world/MapItemManager.h"
#include "world/MonsterManager.h"

namespace cf {
namespace {

float distance3(eng::Vec3 a, eng::Vec3 b) {
    float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

} // namespace

// With the hero at the origin, a monster at (3, 4, 0) and an item at (0, 5, 0) are both 5 away;
// the comparison is strict, so the monster wins. With both pointers null the returned target is
// empty and tests false.
WeaponTarget WeaponTargets::choose(Monster* monster, MapItem* mapItem, eng::Vec3 heroPos) {
    WeaponTarget target;
    if (monster && mapItem) {
        eng::Vec3 mp = positionOf(*monster), ip = mapItem->transform().position();
        if (distance3(ip, heroPos) < distance3(mp, heroPos)) {
            target.mapItem = mapItem;
            target.position = ip;
        } else {
            target.monster = monster;
            target.position = mp;
        }
    } else if (monster) {
        target.monster = monster;
        target.position = positionOf(*monster);
    } else if (mapItem) {
        target.mapItem = mapItem;
        target.position = mapItem->transform().position();
    }
    return target;
}

WeaponTarget WeaponTargets::nearestOnScreen() {
    // A manager that does not exist simply contributes no candidate.
    MonsterManager* monsters = MonsterManager::instance();
    MapItemManager* items = MapItemManager::instance();
    return choose(monsters ? monsters->getInScreen2NearestMonster() : nullptr,
                  items ? items->getMinDisInScreenMapItem() : nullptr, WeaponHero::position());
}

Monster* WeaponTargets::monster(eng::Collider2D& other) {
    eng::GameObject& object = other.gameObject();
    if (!object.compareTag(Tags::Monster)) return nullptr;
    // The tag alone is no guarantee: a tagged object without the component gives null as well, so
    // callers must test the result.
    return object.getComponent<Monster>();
}

Monster* WeaponTargets::livingMonster(eng::Collider2D& other) {
    Monster* m = monster(other);
    return m && !isDead(*m) ? m : nullptr;
}

MapItem* WeaponTargets::mapItem(eng::Collider2D& other) {
    eng::GameObject& object = other.gameObject();
    if (!object.compareTag(Tags::MapItem)) return nullptr;
    return object.getComponent<MapItem>();
}

bool WeaponTargets::isWall(eng::Collider2D& other) { return other.gameObject().compareTag(Tags::Wall); }

// A monster without a health component counts as dead. This matches hit, which does nothing to
// such a monster, and keeps livingMonster from returning it.
bool WeaponTargets::isDead(const Monster& m) { return !m.hpManager || m.hpManager->isDead(); }

eng::Vec3 WeaponTargets::positionOf(const Monster& m) { return m.transform().position(); }

void WeaponTargets::breakMapItem(MapItem& item) {
    ENG_LOG_DEBUG("WeaponTargets: 地图道具进入攻击范围");
    item.boom();
}

void WeaponTargets::hit(Monster& m, int damage, bool canRepel, eng::Vec2 repelDir) {
    if (m.hpManager) m.hpManager->subHp(damage, canRepel, repelDir);
}

} // namespace cf

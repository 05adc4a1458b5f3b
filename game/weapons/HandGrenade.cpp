/*
 * Takes a thrown bomb from its reuse out of the pool to its explosion or fizzle. onResume restores
 * the flying state, fixedUpdate slows the bomb step by step, and trigger contacts reverse it. When
 * the speed runs out, boom draws the outcome: a fizzle ends there, while an explosion lists its
 * targets and schedules damageMonster, then the return to the pool. From then on `booming` shuts
 * out both flight and contacts.
 */
#include "weapons/HandGrenade.h"

#include "actors/Monster.h"
#include "actors/MovingObject.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "run/FireManagerInfo.h"
#include "sound/SoundCues.h"
#include "weapons/FireManager.h"
#include "weapons/WeaponTargets.h"
#include "world/MapItem.h"
#include "world/MapItemManager.h"
#include "world/MonsterManager.h"

#include <string>

namespace cf {

int32_t HandGrenade::explodeChance(int32_t level) {
    if (level >= 3 && level <= 5) return 50;
    if (level >= 6 && level <= 8) return 60;
    return 40;
}

void HandGrenade::onResume() {
    rotationSpeed = 2.5f;
    booming = false;
    const FireManagerInfo* record = weaponInfo();
    // Read anew at each reuse, because the last flight ran moveSpeed down.
    moveSpeed = record ? record->moveSpeed() : moveSpeed;
    if (display) display->setActive(true);
    if (boomDisplay) boomDisplay->gameObject().setActive(false);
    transform().setLocalScale(eng::Vec3::one());
    setTriggerEnabled(true);
}

void HandGrenade::setDir(eng::Vec2 v) {
    dir = v;
    setVelocity(v * moveSpeed);
    ENG_LOG_DEBUG("moveSpeed:: " + std::to_string(moveSpeed));
}

void HandGrenade::fixedUpdate(float) {
    if (booming || inPool()) return;
    // A fixed loss per step, whatever the step's length: a speed of 3 lasts about 200 steps.
    moveSpeed -= 0.015f;
    // setDir multiplies by moveSpeed when called, so the velocity must be set again for the loss
    // to take effect.
    setDir(dir);
    if (moveSpeed <= 0.0f) {
        boom();
        setTriggerEnabled(false);
        // The last step can take moveSpeed below zero (0.01 becomes -0.005), which setDir has just
        // applied as a slight backward drift.
        setVelocity({});
    }
}

void HandGrenade::onTriggerEnter(eng::Collider2D& other) {
    if (booming || inPool()) return;
    if (Monster* m = WeaponTargets::monster(other)) {
        setDir(dir * -1.0f); // bounce back towards where it came from
        eng::Vec2 k = MovingObject::getRepelDir(WeaponTargets::positionOf(*m).xy(), transform().position().xy());
        WeaponTargets::hit(*m, damage(), true, k);
    } else if (MapItem* item = WeaponTargets::mapItem(other)) {
        ENG_LOG_DEBUG("HandGrenade: 地图道具进入攻击范围");
        setDir(dir * -1.0f);
        item->boom();
    }
}

void HandGrenade::boom() {
    int32_t chance = explodeChance(weaponLevel());
    int x = eng::Random::range(0, 100);
    // A draw equal to the chance still explodes: at 40, the draws 0 to 40 do, 41 values out of
    // 100.
    if (chance < x) {
        destroySelf(); // a fizzle: nothing else happens
        return;
    }
    rotationSpeed = 0.0f;
    transform().setLocalScale({damageRadiusM, damageRadiusM, 1});
    transform().setLocalRotation(0.0f);
    ENG_LOG_DEBUG("boom:::");
    booming = true;
    SoundCues::explosion();
    if (display) display->setActive(false);
    if (boomDisplay) {
        boomDisplay->gameObject().setActive(true);
        boomDisplay->setAnimation(0, "baozha1", false);
    }
    float radius = boomRadius * damageRadiusM;
    mList.clear();
    mapItemList.clear();
    if (MonsterManager* monsters = MonsterManager::instance())
        for (Monster* m : monsters->getMonsterByPosInRadius(transform().position().xy(), radius)) mList.emplace_back(m);
    if (MapItemManager* items = MapItemManager::instance())
        for (MapItem* item : items->getMapItemByPosInRadius(transform().position(), radius))
            mapItemList.emplace_back(item);
    // The lists are fixed at the moment of explosion: a monster that walks out within the 0.2 s is
    // still hit, one that walks in is not.
    invoke("damageMonster", 0.2f, [this] { damageMonster(); });
    invoke("destroySelf", 0.6f, [this] { destroySelf(); });
}

void HandGrenade::damageMonster() {
    int32_t dmg = damage();
    eng::Vec2 at = transform().position().xy();
    for (const eng::Ref<Monster>& ref : mList) {
        Monster* m = ref.get();
        // A listed monster may have gone or died during the delay. The push below uses its
        // position now, not the one it was listed at.
        if (!m || WeaponTargets::isDead(*m)) continue;
        eng::Vec2 k = MovingObject::getRepelDir(WeaponTargets::positionOf(*m).xy(), at);
        WeaponTargets::hit(*m, dmg, true, k * 3.0f);
    }
    for (const eng::Ref<MapItem>& item : mapItemList)
        if (item) item->boom();
}

} // namespace cf

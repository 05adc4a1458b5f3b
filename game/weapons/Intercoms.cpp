/*
 * Drops an object onto a chosen point and turns it into a damaging zone there. setTargetPos picks
 * the start and direction, and fixedUpdate moves the body until it is close enough for showZone to
 * switch the art, enable the trigger and schedule the end. After that fixedUpdate runs the damage
 * timer instead, while trigger enters and exits keep enemyList, which damageTick works through.
 */
#include "weapons/Intercoms.h"

#include "actors/Monster.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/Camera.h"
#include "weapons/RefList.h"
#include "weapons/WeaponTargets.h"
#include "world/MapItem.h"

#include <algorithm>
#include <cmath>

namespace cf {

void Intercoms::init() { setTriggerEnabled(false); }

void Intercoms::onResume() {
    transform().setLocalScale(eng::Vec3::one());
    if (smog) smog->gameObject().setActive(false);
    if (display) display->setActive(true);
    setTriggerEnabled(false);
    rotationBullet = true;
    // The body is reused: monsters left over from its last zone would otherwise be hit by the new
    // one.
    enemyList.clear();
}

void Intercoms::setTargetPos(eng::Vec3 pos) {
    int w = eng::Screen::width(), h = eng::Screen::height();
    // The start may lie up to a screen width off either side: for a width of 1000, x runs from
    // -1000 to 1999.
    float x = static_cast<float>(eng::Random::range(-w, 2 * w));
    eng::Vec3 start = transform().position();
    if (const eng::Camera* camera = eng::Camera::main()) {
        eng::Vec2 world = camera->screenToWorld({x, static_cast<float>(h + 100)});
        start = {world.x, world.y, start.z};
    }
    transform().setPosition(start);
    targetPos = pos;
    eng::Vec2 d = pos.xy() - start.xy();
    // Already at the target, the direction is zero and the next step counts as landed.
    dir = d.sqrLength() > 0.0f ? d.normalized() : eng::Vec2{};
    moving = true;
}

void Intercoms::fixedUpdate(float dt) {
    if (inPool()) return;
    if (moving) {
        eng::Vec2 at = rb2D ? rb2D->position() : transform().position().xy();
        eng::Vec2 next = at + dir * (speed * dt);
        if (rb2D)
            rb2D->movePosition(next);
        else
            transform().setPosition({next.x, next.y, transform().position().z});
        // Landing is judged by the position just asked for. The window covers 0.2 units of the
        // path, so a longer step could jump over it: at speed 5 that means a step above 0.04 s.
        if ((targetPos.xy() - next).sqrLength() <= 0.1f * 0.1f) {
            showZone();
            moving = false;
        }
        return;
    }
    damageTime += dt;
    if (damageTime >= damageDuration) {
        // Any excess is dropped, not carried over, so ticks are at least damageDuration apart.
        damageTime = 0.0f;
        damageTick();
    }
}

void Intercoms::showZone() {
    if (smog) {
        smog->gameObject().setActive(true);
        smog->setAnimation(0, "huo", true);
    }
    transform().setLocalScale({damageRange, damageRange, 1});
    if (display) display->setActive(false);
    setTriggerEnabled(true);
    rotationBullet = false;
    transform().setLocalRotation(0.0f);
    invoke("destroySelf", existTime, [this] { destroySelf(); });
}

void Intercoms::damageTick() {
    int32_t dmg = damage();
    for (const eng::Ref<Monster>& ref : enemyList)
        if (Monster* m = ref.get(); m && !WeaponTargets::isDead(*m)) WeaponTargets::hit(*m, dmg, false, {});
    // Runs after the hits, so monsters killed by this tick leave the list too.
    std::erase_if(enemyList, [](const eng::Ref<Monster>& ref) { return !ref || WeaponTargets::isDead(*ref); });
}

void Intercoms::onTriggerEnter(eng::Collider2D& other) {
    if (Monster* m = WeaponTargets::monster(other)) {
        WeaponTargets::hit(*m, damage(), false, {});
        enemyList.emplace_back(m);
    } else if (MapItem* item = WeaponTargets::mapItem(other)) {
        WeaponTargets::breakMapItem(*item);
    }
}

void Intercoms::onTriggerExit(eng::Collider2D& other) {
    if (Monster* m = WeaponTargets::monster(other)) {
        auto it =
            std::find_if(enemyList.begin(), enemyList.end(), [m](const eng::Ref<Monster>& r) { return r.get() == m; });
        // Takes out one entry per exit, matching the one added per enter; a monster listed twice
        // stays listed once.
        if (it != enemyList.end()) enemyList.erase(it);
    }
}

} // namespace cf

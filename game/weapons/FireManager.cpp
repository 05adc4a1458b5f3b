/*
 * Runs a weapon's cycle of cooldown and firing phase, and supplies its bullets. While finished is
 * true, tickCycle() counts the cooldown and then calls the weapon's fireToNearest(); while it is
 * false, the cooldown stands still until finish() is called by the duration, a burst or the weapon
 * itself. Shots take a body from the pool or make a new one, and bullets come back through
 * addBulletToPool(). Level, damage and timings are read from the run's record through info().
 */
#include "weapons/FireManager.h"

#include "core/EventManager.h"
#include "core/GameManager.h"
#include "engine/core/Angle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/time/SceneClock.h"
#include "run/PlayerInfo.h"
#include "sound/SoundCues.h"
#include "weapons/Bullet.h"
#include "weapons/BulletManager.h"
#include "weapons/WeaponHero.h"

#include <cmath>

namespace cf {

void FireManager::start() {
    // Every weapon hears every gain and refreshes itself from its own record;
    // the bus drops these listeners once the run's content is gone.
    _subscriptions.add<&FireManager::onWeaponOrItemGained>(GameEvent::AddWeapon, this);
    _subscriptions.add<&FireManager::onWeaponOrItemGained>(GameEvent::AddWeaponItem, this);
}

void FireManager::update(float dt) { tickCycle(dt); }

void FireManager::tickCycle(float dt) {
    const GameManager* gm = GameManager::instance();
    if (gm && gm->isPause()) return;
    const FireManagerInfo* record = info();
    if (finished) {
        // While the hero cannot fire, time is frozen rather than reset, so the cooldown goes on
        // from where it stood.
        if (!WeaponHero::canFire() || !record) return;
        time += dt;
        float cd = record->cd();
        if (time + eng::SceneClock::kWaitTolerance >= cd) {
            // With a cooldown of 1 s and time at 1.02, 0.02 is kept, so frame lengths do not slow
            // the average rate. One tick fires at most once.
            time -= cd; // the remainder carries into the next cooldown (a hair below 0 at most)
            fireToNearest();
        }
        return;
    }
    float duration = record ? record->duration() : 0.0f;
    if (duration == 0.0f) return; // the weapon ends its phase itself
    existTime += dt;
    if (existTime + eng::SceneClock::kWaitTolerance >= duration) {
        existTime = 0.0f;
        finish();
    }
}

eng::Vec2 FireManager::getFireDir(eng::Vec2 oriPos, eng::Vec2 targetPos) {
    eng::Vec2 d = targetPos - oriPos;
    float len = std::sqrt(d.x * d.x + d.y * d.y);
    // Two equal points give a zero direction instead of a division by zero; an offset of (3, 4)
    // gives (0.6, 0.8).
    return len > 0.0f ? eng::Vec2{d.x / len, d.y / len} : eng::Vec2{};
}

float FireManager::getAngle(float radians) { return radians * 180.0f / eng::kPi; }

// The half turn added makes a shot to the right 180 degrees, one downwards 90 and one to the left
// 360, which is no turn at all.
float FireManager::bulletFacing(eng::Vec2 dir) { return getAngle(std::atan2(dir.y, dir.x) + eng::kPi); }

Bullet* FireManager::getBullet() {
    // One idle body always stays behind: reuse starts with the second.
    while (pool.size() >= 2) {
        Bullet* bullet = pool.front().get();
        pool.erase(pool.begin());
        if (!bullet) continue; // destroyed with its parent: forget it
        // Must come before resume(), which switches the trigger on only for a bullet that is out
        // of the pool.
        bullet->_inPool = false;
        bullet->gameObject().setActive(true);
        bullet->resume();
        return bullet;
    }
    eng::Transform* parent = BulletManager::instance() ? &BulletManager::instance()->transform() : nullptr;
    eng::GameObject* object = scene().instantiate(bulletTemplate, eng::Vec3{0, 0, 0}, parent);
    if (!object) return nullptr;
    object->transform().setLocalRotation(0.0f);
    Bullet* bullet = object->getComponent<Bullet>();
    if (!bullet) {
        scene().destroy(object);
        return nullptr;
    }
    // The owner is set once per body and kept through reuse; the bullet needs it to find its
    // damage and its way back to the pool.
    bullet->setFireManager(this);
    object->transform().setLocalScale(eng::Vec3::one());
    ++_bulletsCreated;
    return bullet;
}

// Null when no body could be made, and then no shot is counted and no sound is played. Callers may
// still move the bullet afterwards, as the velocity and angle depend only on dir.
Bullet* FireManager::createBullet(eng::Vec2 dir) {
    Bullet* bullet = getBullet();
    if (!bullet) return nullptr;
    ++_shotsFired;
    bullet->applyLook(level());
    bullet->transform().setPosition(WeaponHero::firePointPosition());
    bullet->moveTo(dir);
    bullet->setStartAngle(bulletFacing(dir));
    SoundCues::weaponFired(type);
    return bullet;
}

// Duplicates are not looked for here; the _inPool check in Bullet::destroySelf() keeps a bullet
// from being added twice.
void FireManager::addBulletToPool(Bullet* v) {
    if (!v) return;
    pool.emplace_back(v);
}

// Null until a run exists and is initialised, so callers check the result.
FireManagerInfo* FireManager::info() const {
    PlayerInfo* run = PlayerInfo::current();
    if (!run || !run->isInitialised()) return nullptr;
    return run->propertyManager().getFireManagerByType(type);
}

int32_t FireManager::level() const {
    const FireManagerInfo* record = info();
    return record ? record->level() : 0;
}

int32_t FireManager::liveBullets() const {
    int32_t idle = 0;
    for (const eng::Ref<Bullet>& b : pool)
        if (b) ++idle;
    return _bulletsCreated - idle;
}

void FireManager::fireBurst(float interval, float rest) {
    finished = false;
    const FireManagerInfo* record = info();
    // The amount is read once, so an upgrade during a burst first counts in the next one.
    startRoutine(burst(record ? record->amount() : 0, interval, rest));
}

eng::Routine FireManager::burst(int32_t n, float interval, float rest) {
    while (n > 0) {
        --n;
        if (n == 0) {
            if (rest > 0.0f)
                invoke("finish", rest, [this] { finish(); });
            else
                finish();
        }
        shoot();
        co_await eng::wait(interval);
    }
}

} // namespace cf

/*
 * Carries a weapon's projectile from its launch through its hits to its return to the pool. The
 * weapon sets the velocity and angle, update() handles age and spin, and onTriggerEnter() applies
 * hitRule. Each way out goes through destroySelf(), and resume() undoes that for the next use. The
 * trigger's real state is derived in one place, applyTrigger(), from the weapon's wish, the pause
 * and the pool flag.
 */
#include "weapons/Bullet.h"

#include "actors/MovingObject.h"
#include "core/EventManager.h"
#include "core/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "run/FireManagerInfo.h"
#include "weapons/FireManager.h"
#include "weapons/WeaponLook.h"
#include "weapons/WeaponTargets.h"

#include <cmath>

namespace cf {

bool Bullet::runPaused() {
    const GameManager* gm = GameManager::instance();
    return gm && gm->isPause();
}

void Bullet::setFireManager(FireManager* v) { _fireManager = v; }
FireManager* Bullet::getFireManager() const { return _fireManager.get(); }

const FireManagerInfo* Bullet::weaponInfo() const {
    const FireManager* owner = _fireManager.get();
    return owner ? owner->info() : nullptr;
}

// Read from the record at the moment of the hit, so a bullet already flying deals the weapon's
// current damage.
int32_t Bullet::damage() const {
    const FireManagerInfo* record = weaponInfo();
    return record ? record->damage() : 0;
}

int32_t Bullet::weaponLevel() const {
    const FireManager* owner = _fireManager.get();
    return owner ? owner->level() : 0;
}

void Bullet::applyLook(int32_t level) {
    eng::SpriteRenderer* renderer = lookRenderer.get();
    if (!renderer || !lookStem || WeaponLook::tier(level) == _lookTier) return;
    _lookTier = WeaponLook::tier(level);
    renderer->sprite = WeaponLook::sprite(lookStem, level);
}

void Bullet::start() {
    // The pause events are subscribed to only below, so a pause that began earlier has to be read
    // here.
    _paused = runPaused(); // made by a routine during a pause: keeps still until the resume
    init();
    applyTrigger();
    _subscriptions.add<&Bullet::gamePause>(GameEvent::GamePause, this);
    _subscriptions.add<&Bullet::gameResume>(GameEvent::GameResume, this);
}

void Bullet::update(float dt) {
    // Lifetime and spin go on while the run is paused.
    if (disappearTime != 0.0f) {
        time += dt;
        if (time >= disappearTime) {
            destroySelf();
            return;
        }
    }
    if (rotationBullet) rotate();
}

// The count is raised before this is asked. With a penetrateAmount of 2, the second hit gives 2 <
// 2 and the bullet flies on; the third gives 2 < 3 and ends it. A bullet without a record ends at
// its first hit.
bool Bullet::spent() const {
    const FireManagerInfo* record = weaponInfo();
    return !record || record->penetrateAmount() < static_cast<float>(_penetrated);
}

void Bullet::onTriggerEnter(eng::Collider2D& other) {
    if (_inPool) return; // a bullet that stops hits at most one monster, even within one step
    if (Monster* m = WeaponTargets::monster(other)) {
        eng::Vec2 push{};
        if (hitRule.push == HitRule::Push::FromBullet)
            push = MovingObject::getRepelDir(WeaponTargets::positionOf(*m).xy(), transform().position().xy()) *
                   hitRule.pushScale;
        // With FromHero the hit is still flagged as repelling, but push stays zero, since only
        // FromBullet computes a direction here.
        const bool repel = hitRule.push != HitRule::Push::None;
        if (!hitRule.penetrates) {
            // Pooling comes first, so _inPool already turns away other contacts while the hit is
            // dealt. damage() still works afterwards because the bullet keeps its owner in the
            // pool.
            destroySelf();
            WeaponTargets::hit(*m, damage(), repel, push);
            return;
        }
        ++_penetrated;
        WeaponTargets::hit(*m, damage(), repel, push);
        if (spent()) destroySelf();
    } else if (hitRule.penetrates && hitRule.breaksMapItems && WeaponTargets::mapItem(other)) {
        MapItem* item = WeaponTargets::mapItem(other);
        // Firepits use up the same allowance as monsters: with a penetrateAmount of 1, one monster
        // and then one firepit end the bullet.
        ++_penetrated;
        if (spent()) destroySelf();
        WeaponTargets::breakMapItem(*item);
    } else if (WeaponTargets::isWall(other)) {
        destroySelf();
    } else if (MapItem* item = hitRule.breaksMapItems ? WeaponTargets::mapItem(other) : nullptr) {
        WeaponTargets::breakMapItem(*item);
    }
}

void Bullet::moveTo(eng::Vec2 dir) { setVelocity(dir * moveSpeed); }

void Bullet::setStartAngle(float degrees) {
    startAngle = degrees;
    transform().setLocalRotation(degrees);
    rotationAngle = degrees;
}

// The step is per call and does not depend on dt. The angle wraps both ways: 350 + 20 gives 10,
// and 10 - 30 gives -20, then 340.
void Bullet::rotate() {
    rotationAngle = std::fmod(rotationAngle + rotationSpeed, 360.0f);
    if (rotationAngle < 0.0f) rotationAngle += 360.0f;
    transform().setLocalRotation(rotationAngle);
}

// The caller must have cleared _inPool, or applyTrigger() would leave the trigger off. onResume()
// runs after the resets and can override them, except for the scale, which is set last.
void Bullet::resume() {
    time = 0.0f;
    _penetrated = 0;
    setTriggerEnabled(true);
    onResume();
    transform().setLocalScale(eng::Vec3::one());
}

void Bullet::destroySelf() {
    if (_inPool) return; // two returns in one step would pool it twice
    _inPool = true;
    gameObject().setActive(false);
    if (FireManager* owner = _fireManager.get()) owner->addBulletToPool(this);
    // Clears the stored wish as well, so a later GameResume does not switch a pooled bullet's
    // trigger back on.
    setTriggerEnabled(false);
}

void Bullet::setTriggerEnabled(bool on) {
    _triggerWanted = on;
    applyTrigger();
}

void Bullet::applyTrigger() {
    // A paused body keeps its trigger off; what the weapon asked for in the
    // meantime (a bolt landing, a zone opening) takes effect on resume.
    if (eng::Collider2D* c = box2D.get()) c->setEnabled(_triggerWanted && !_paused && !_inPool);
}

void Bullet::setVelocity(eng::Vec2 v) {
    frontDir = v;
    // runPaused() is asked as well because a new body is launched before its start() has set
    // _paused.
    if (eng::RigidBody2D* body = rb2D.get()) body->setVelocity(_paused || runPaused() ? eng::Vec2{} : v);
}

void Bullet::gamePause(const Payload&) {
    _paused = true;
    applyTrigger();
    // Only the body stops; frontDir keeps the velocity for gameResume() to restore.
    if (eng::RigidBody2D* body = rb2D.get()) body->setVelocity({});
}

void Bullet::gameResume(const Payload&) {
    _paused = false;
    applyTrigger();
    if (eng::RigidBody2D* body = rb2D.get()) body->setVelocity(frontDir);
}

} // namespace cf

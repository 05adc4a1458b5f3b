#pragma once
#include "content/FireManagerType.h"
#include "core/Payload.h"
#include "core/Subscriptions.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"
#include "engine/time/Routine.h"

#include <cstdint>
#include <vector>

namespace cf {

class Bullet;
class FireManagerInfo;

// One held weapon's firing behaviour, a child of the hero's weapon slots.
// Idle (`finished`), it counts its cooldown and then calls fireToNearest;
// a weapon that starts an active phase there clears `finished`, and the
// phase ends after the weapon's duration (or when the weapon calls finish
// itself, for weapons without one). Bullets come from this weapon's own
// pool and go back to it by deactivation; they are never destroyed during
// a run.
//
// The weapon's numbers are never kept here: every use reads them from the
// run's record of the weapon (info()), which applies the stat totals.
class FireManager : public eng::Component {
public:
    // Editor-set.
    const eng::Template* bulletTemplate = nullptr;
    FireManagerType type = FireManagerType::Non;

    std::vector<eng::Ref<Bullet>> pool; // idle bullets, oldest first
    bool finished = true;               // idle, counting the cooldown
    float time = 0.0f;                  // cooldown counter, seconds
    float existTime = 0.0f;             // active-phase counter, seconds

    virtual void fireToNearest() = 0;
    // After any weapon or item was gained or levelled (payload: its type);
    // most weapons read their values at each use and need nothing here.
    virtual void updateUpgradeAfter(const Payload&) {}
    // Ends the active phase: the cooldown counts again.
    virtual void finish() { finished = true; }

    void start() override;
    void update(float dt) override;

    // One frame of the cycle; `dt` in seconds. Public so a test can step it
    // with frames longer than the scene's clamp.
    void tickCycle(float dt);

    // Unit vector from oriPos to targetPos; zero when they coincide.
    static eng::Vec2 getFireDir(eng::Vec2 oriPos, eng::Vec2 targetPos);
    // Radians to degrees.
    static float getAngle(float radians);
    // The facing of a bullet moving along dir: its art points along -x.
    static float bulletFacing(eng::Vec2 dir);

    // A pooled or new bullet at the hero's fire point, moving along `dir`
    // (not normalised: its length scales the speed) and facing it.
    Bullet* createBullet(eng::Vec2 dir);
    void addBulletToPool(Bullet* v);

    // The run's record of this weapon; null when it is not held (or no run).
    FireManagerInfo* info() const;
    int32_t level() const;
    // Bullets made so far (active ones plus the pool).
    int32_t bulletsCreated() const { return _bulletsCreated; }
    // Bullets out of the pool right now.
    int32_t liveBullets() const;
    // Bullets fired so far (made or taken from the pool): their count over
    // time shows a weapon's beat.
    int32_t shotsFired() const { return _shotsFired; }

protected:
    // A burst: `amount` shots `interval` seconds apart, each by shoot(); the
    // weapon finishes `rest` seconds after the last shot leaves (0: as it
    // leaves), so the cooldown counts from then.
    void fireBurst(float interval, float rest);
    virtual void shoot() {}

private:
    Bullet* getBullet();
    eng::Routine burst(int32_t n, float interval, float rest);
    void onWeaponOrItemGained(const Payload& o) { updateUpgradeAfter(o); }

    int32_t _bulletsCreated = 0;
    int32_t _shotsFired = 0;

    Subscriptions _subscriptions;
};

} // namespace cf

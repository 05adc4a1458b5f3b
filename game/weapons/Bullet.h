#pragma once
#include "core/Payload.h"
#include "core/Subscriptions.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"

#include <cstdint>
#include <string>

namespace eng {
class Collider2D;
class RigidBody2D;
class SpriteRenderer;
} // namespace eng

namespace cf {

class FireManager;
class FireManagerInfo;

// How a straight-flying bullet treats what it touches: the one hit routine
// of the projectiles, fed by these numbers. A monster takes the weapon's
// damage; a wall ends the bullet.
struct HitRule {
    enum class Push { None, FromHero, FromBullet };
    Push push = Push::None;      // the knockback of a hit monster
    float pushScale = 1.0f;      // with FromBullet: times the unit push away from the bullet
    bool breaksMapItems = false; // a firepit touched is broken (and the bullet flies on unless it penetrates)
    // Passes through the weapon's penetrateAmount monsters or firepits and
    // stops in the next; without it the first monster ends the bullet.
    bool penetrates = false;
};

// Base of every weapon body. A bullet moves by velocity, may spin, may have
// a lifetime, and goes back to its weapon's pool instead of being destroyed.
// While the run is paused its trigger is off and its velocity zero; the
// velocity it was given (frontDir) comes back on resume. Lifetime and spin
// count on during a pause.
class Bullet : public eng::Component {
public:
    // Editor-set.
    eng::Ref<eng::RigidBody2D> rb2D;
    eng::Ref<eng::Collider2D> box2D;
    float disappearTime = 0.0f; // seconds; 0 lives until it hits or is pooled
    bool rotationBullet = false;
    float rotationSpeed = 0.0f; // degrees added per frame
    std::string id;             // a label
    // The picture that follows the weapon's level tier ("<lookStem>_1".."_3");
    // none when either is unset.
    eng::Ref<eng::SpriteRenderer> lookRenderer;
    const char* lookStem = nullptr;

    float startAngle = 0.0f;    // degrees, given at creation
    float rotationAngle = 0.0f; // degrees in [0, 360)
    float time = 0.0f;          // seconds since the last (re)use
    float moveSpeed = 5.0f;     // world units per second for a unit direction
    eng::Vec2 frontDir;         // the velocity last given by moveTo

    // Once, at the first frame of a new body.
    virtual void init() {}
    // Each time a pooled body is reused.
    virtual void onResume() {}

    void setFireManager(FireManager* v);
    FireManager* getFireManager() const;
    // The owning weapon's run record; null without an owner or a run.
    const FireManagerInfo* weaponInfo() const;
    // The owning weapon's damage per hit and level now (0 without a record).
    int32_t damage() const;
    int32_t weaponLevel() const;
    // Shows the tier's picture for `level` (looked up only when the tier changes).
    void applyLook(int32_t level);

    // Velocity = moveSpeed x dir (dir is not normalised); left at zero while
    // the run is paused and applied on resume.
    void moveTo(eng::Vec2 dir);
    void setStartAngle(float degrees);
    void rotate();
    // Reset for reuse: age 0, trigger on, onResume, scale 1.
    void resume();
    // Back to the pool: deactivated, trigger off.
    void destroySelf();
    bool inPool() const { return _inPool; }

    void start() override;
    void update(float dt) override;
    // The hit routine, by hitRule; bullets with a behaviour of their own
    // (orbits, zones, grenades) override it.
    void onTriggerEnter(eng::Collider2D& other) override;
    HitRule hitRule; // editor-set
    // Monsters and firepits a penetrating bullet has hit since its (re)use.
    int32_t penetrated() const { return _penetrated; }

    // The trigger on or off; while the run is paused it stays off and the
    // request takes effect on resume.
    void setTriggerEnabled(bool on);
    // frontDir = v, and the body's velocity = v unless the run is paused.
    void setVelocity(eng::Vec2 v);

protected:
    static bool runPaused();

private:
    // Its pool alone takes a bullet back out (clears _inPool); a public setter
    // would let any weapon mark a live bullet as pooled.
    friend class FireManager;
    void gamePause(const Payload&);
    void gameResume(const Payload&);

    eng::Ref<FireManager> _fireManager;
    bool _inPool = false;
    int32_t _penetrated = 0;
    void applyTrigger();
    bool spent() const;

    Subscriptions _subscriptions;
    bool _paused = false;       // between GamePause and GameResume
    bool _triggerWanted = true; // what the weapon last asked of the trigger
    int32_t _lookTier = 0;      // tier shown by lookRenderer; 0 none yet
};

} // namespace cf

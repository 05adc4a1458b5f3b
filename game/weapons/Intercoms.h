#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Vec3.h"
#include "weapons/Bullet.h"

#include <vector>

namespace eng {
class GameObject;
class SkeletonAnimation;
} // namespace eng

namespace cf {

class Monster;

// One dropped intercom: falls spinning from above the screen (trigger off)
// at 5 units per second, also while the run is paused; where it lands it
// opens a burning zone "huo" for the weapon's duration that hits a monster
// as it enters and every monster inside each 0.3 s (no push), and breaks
// firepits.
class Intercoms : public Bullet {
public:
    // Editor-set: the falling object's art, and the burning zone.
    eng::Ref<eng::GameObject> display;
    eng::Ref<eng::SkeletonAnimation> smog;

    eng::Vec3 targetPos;
    eng::Vec2 dir; // unit fall direction
    bool moving = false;
    float speed = 5.0f;
    std::vector<eng::Ref<Monster>> enemyList; // inside the zone; duplicates possible
    float damageDuration = 0.3f;              // seconds between ticks
    float damageTime = 0.0f;
    float existTime = 0.0f;   // seconds the zone burns
    float damageRange = 1.0f; // the zone's scale

    void init() override;
    void onResume() override;
    void setTargetPos(eng::Vec3 pos);
    void fixedUpdate(float dt) override;
    void onTriggerEnter(eng::Collider2D& other) override;
    void onTriggerExit(eng::Collider2D& other) override;

private:
    void showZone();
    void damageTick();
};

} // namespace cf

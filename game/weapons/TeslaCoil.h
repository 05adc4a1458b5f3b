#pragma once
#include "engine/core/Ref.h"
#include "weapons/Bullet.h"

#include <vector>

namespace cf {

class Monster;

// The coil's field: rides on the hero, hits a monster the moment it enters
// and then every monster inside at the weapon's damage interval (no push);
// breaks firepits it touches.
class TeslaCoil : public Bullet {
public:
    std::vector<eng::Ref<Monster>> enemyList; // inside; the same monster may appear twice
    float damageTime = 0.0f;                  // seconds since the last tick

    // Scale = the weapon's range (the trigger grows with it), and the
    // field's picture for the level.
    void updateUpgradeAfter();
    void fixedUpdate(float dt) override;
    void onTriggerEnter(eng::Collider2D& other) override;
    void onTriggerExit(eng::Collider2D& other) override;

private:
    void damageTick();
    std::vector<Monster*> _gone; // scratch of one tick, kept to spare the allocation
};

} // namespace cf

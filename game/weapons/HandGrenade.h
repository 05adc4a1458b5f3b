#pragma once
#include "engine/core/Ref.h"
#include "weapons/Bullet.h"

#include <cstdint>
#include <vector>

namespace eng {
class GameObject;
class SkeletonAnimation;
} // namespace eng

namespace cf {

class MapItem;
class Monster;

// One grenade: flies and spins, loses 0.015 units per second of speed each
// physics step (also while paused), turns back from every monster or
// firepit it touches (hurting or breaking it), and at speed 0 explodes by
// chance ("baozha1": everything within the range is hit 0.2 s later, pushed
// three times as far) or fizzles and goes back to the pool at once.
class HandGrenade : public Bullet {
public:
    // Editor-set: the flying bomb's art, and the explosion.
    eng::Ref<eng::GameObject> display;
    eng::Ref<eng::SkeletonAnimation> boomDisplay;

    eng::Vec2 dir;              // unit flight direction
    float boomRadius = 1.0f;    // explosion radius factor
    float damageRadiusM = 1.0f; // the weapon's range at the throw
    bool booming = false;
    std::vector<eng::Ref<Monster>> mList;
    std::vector<eng::Ref<MapItem>> mapItemList;

    // Percent chance to explode at a level: 40, 50 (levels 3-5), 60 (6-8);
    // it explodes when a draw in [0, 100) is at most this.
    static int32_t explodeChance(int32_t level);

    void onResume() override;
    void setDir(eng::Vec2 v);
    void fixedUpdate(float dt) override;
    void onTriggerEnter(eng::Collider2D& other) override;

private:
    void boom();
    void damageMonster();
};

} // namespace cf

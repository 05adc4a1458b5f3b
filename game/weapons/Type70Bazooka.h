#pragma once
#include "weapons/Bullet.h"

#include <cstdint>

namespace cf {

// A rocket: passes through `penetrateAmount` monsters or firepits and stops
// in the next one (or a wall); each monster is pushed away from the rocket.
class Type70Bazooka : public Bullet {
public:
    int32_t penetrate = 0; // objects hit since the rocket was (re)used

    void onResume() override { penetrate = 0; }
    void onTriggerEnter(eng::Collider2D& other) override;

private:
    bool spent() const;
};

} // namespace cf

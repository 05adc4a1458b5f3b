#pragma once
#include "weapons/Bullet.h"

namespace cf {

// A pistol bullet: stops in the first monster (pushed away from the hero)
// or wall; breaks firepits and flies on.
class M1911 : public Bullet {
public:
    void onTriggerEnter(eng::Collider2D& other) override;
};

} // namespace cf

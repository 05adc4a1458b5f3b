#pragma once
#include "weapons/Bullet.h"

namespace cf {

// An AK-47 bullet: stops in the first monster (half the usual push, away
// from the bullet) or wall; breaks firepits and flies on.
class AK47 : public Bullet {
public:
    void onTriggerEnter(eng::Collider2D& other) override;
};

} // namespace cf

#pragma once
#include "weapons/FireManager.h"

namespace cf {

// The bazooka: a fan of three rockets (straight, +15 and -15 degrees) at the
// nearest target on screen, at the weapon's speed; active 0.5 s per volley.
class Type70BazookaFM : public FireManager {
public:
    void fireToNearest() override;

private:
    void volley();
};

} // namespace cf

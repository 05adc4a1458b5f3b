#pragma once
#include "weapons/FireManager.h"

namespace cf {

// The hand grenade: `amount` bombs thrown together at the nearest target on
// screen; each bounces between enemies, slows down and then explodes or
// fizzles on its own. Active 0.5 s per throw.
class HandGrenadeFM : public FireManager {
public:
    void fireToNearest() override;

private:
    void fire();
};

} // namespace cf

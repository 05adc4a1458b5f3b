#pragma once
#include "weapons/FireManager.h"

namespace cf {

// The hand grenade: `amount` bombs thrown together at the nearest target on
// screen; each bounces between enemies, slows down and then explodes or
// fizzles on its own. Active 0.5 s per throw.
class HandGrenadeFM : public FireManager {
public:
    void fireToNearest() override;
    void updateUpgradeAfter(const Payload&) override {}
    void finish() override { finished = true; }

private:
    void fire();
};

} // namespace cf

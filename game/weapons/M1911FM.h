#pragma once
#include "engine/time/Routine.h"
#include "weapons/FireManager.h"

namespace cf {

// The pistol: `amount` single shots 0.3 s apart, each at the nearest target
// on screen where it stands then (a shot without a target is skipped); the
// weapon rests 0.5 s after the last one before its cooldown counts.
class M1911FM : public FireManager {
public:
    void fireToNearest() override;
    void updateUpgradeAfter(const Payload&) override {}
    void finish() override { finished = true; }

private:
    eng::Routine fire(int32_t n);
    void shoot();
};

} // namespace cf

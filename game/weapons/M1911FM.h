#pragma once
#include "weapons/FireManager.h"

namespace cf {

// The pistol: `amount` single shots 0.3 s apart, each at the nearest target
// on screen where it stands then (a shot without a target is skipped); the
// weapon rests 0.5 s after the last one before its cooldown counts.
class M1911FM : public FireManager {
public:
    void fireToNearest() override;

private:
    void shoot() override;
};

} // namespace cf

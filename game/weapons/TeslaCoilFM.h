#pragma once
#include "engine/core/Ref.h"
#include "weapons/FireManager.h"

#include <cstdint>

namespace cf {

class TeslaCoil;

// The Tesla coil: one permanent field on the hero, created at the first
// firing (0.1 s after the weapon is gained: it has no cooldown) and kept
// for the rest of the run; its active phase never ends.
class TeslaCoilFM : public FireManager {
public:
    int32_t amount = 1; // coil bodies to create
    eng::Ref<TeslaCoil> bullet;
    float startAngle = 0.0f; // radians

    void fireToNearest() override;
    // Rescales the field on its own identifier (2): the coil levelled, or
    // the item of the same value gained.
    void updateUpgradeAfter(const Payload& o) override;
};

} // namespace cf

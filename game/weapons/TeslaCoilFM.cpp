/*
 * Creates the coil on the first firing and keeps it in bullet; while that reference holds, later
 * firings just clear finished. Upgrade events reach the living coil through the same reference.
 */
#include "weapons/TeslaCoilFM.h"

#include "engine/core/Angle.h"
#include "engine/core/Transform.h"
#include "weapons/TeslaCoil.h"

#include <cmath>

namespace cf {

void TeslaCoilFM::fireToNearest() {
    finished = false;
    if (bullet) return;
    // Turns the start by 30 degrees, wrapped to one full turn.
    startAngle = std::fmod(startAngle + eng::kPi / 6.0f, 2.0f * eng::kPi);
    for (int32_t i = 0; i < amount; ++i) {
        float a = startAngle + 2.0f * eng::kPi / static_cast<float>(amount) * static_cast<float>(i);
        auto* coil = dynamic_cast<TeslaCoil*>(createBullet({std::cos(a), std::sin(a)}));
        if (!coil) continue;
        coil->transform().setLocalRotation(0.0f);
        coil->setVelocity({}); // it rides on the hero, placed every step
        coil->setFireManager(this);
        coil->updateUpgradeAfter();
        bullet = coil;
    }
}

void TeslaCoilFM::updateUpgradeAfter(const Payload& o) {
    // The payload carries a weapon identifier; those of other weapons are ignored.
    if (o.asInt() != static_cast<int32_t>(FireManagerType::TeslaCoil)) return;
    if (TeslaCoil* coil = bullet.get()) coil->updateUpgradeAfter();
}

} // namespace cf

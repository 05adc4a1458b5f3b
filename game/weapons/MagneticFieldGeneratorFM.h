#pragma once
#include "engine/core/Ref.h"
#include "weapons/FireManager.h"

#include <vector>

namespace cf {

class MagneticFieldGenerator;

// The magnetic field generator: `amount` bodies evenly spaced around the
// hero that grow out, circle for the weapon's duration and shrink back;
// all return to the pool when the duration ends.
class MagneticFieldGeneratorFM : public FireManager {
public:
    float startAngle = 0.0f;                             // radians
    std::vector<eng::Ref<MagneticFieldGenerator>> bList; // bodies of this activation

    void fireToNearest() override;
    void finish() override;
};

} // namespace cf

#pragma once
#include "weapons/FireManager.h"

namespace cf {

// Rings of eight bullets, each ring turned 30 degrees from the last, every
// cooldown (it never starts an active phase). Not one of the nine weapons:
// available to a weapon template that wants it.
class FireManagerCircleBullet : public FireManager {
public:
    float startAngle = 0.0f; // radians: the first bullet of the last ring

    void fireToNearest() override;
    void updateUpGradeAfter(const Payload&) override {}
    void finish() override {}
};

} // namespace cf

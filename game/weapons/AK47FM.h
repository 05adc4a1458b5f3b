#pragma once
#include "actors/FaceDirection.h"
#include "weapons/FireManager.h"

namespace cf {

// The AK-47: a burst of `amount` bullets 0.1 s apart along the joystick's
// last direction (or the hero's facing before the stick is first used),
// each shifted by up to 0.35 from the fire point. The cooldown starts as
// the last bullet leaves.
class AK47FM : public FireManager {
public:
    void fireToNearest() override;

    // The burst's direction: the stick's, else the facing's.
    static eng::Vec2 burstDirection(eng::Vec2 stick, FaceDirection face);
    // Where one bullet of the burst starts: `r` along y when the stick's
    // normalised x is below its y (signed), else along x.
    static eng::Vec3 spreadPosition(eng::Vec3 firePoint, eng::Vec2 stick, float r);

private:
    void shoot() override;
};

} // namespace cf

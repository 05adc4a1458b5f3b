/*
 * Fires eight bullets 45 degrees apart, turning the ring before each use: from 0, the first starts
 * at 30 degrees.
 */
#include "weapons/FireManagerCircleBullet.h"

#include "engine/core/Angle.h"

#include <cmath>

namespace cf {

void FireManagerCircleBullet::fireToNearest() {
    startAngle = std::fmod(startAngle + eng::kPi / 6.0f, 2.0f * eng::kPi);
    for (int i = 0; i < 8; ++i) {
        float a = startAngle + static_cast<float>(i) * eng::kPi / 4.0f;
        createBullet({std::cos(a), std::sin(a)});
    }
}

} // namespace cf

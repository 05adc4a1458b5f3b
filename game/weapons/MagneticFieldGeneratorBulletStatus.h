#pragma once
#include <cstdint>

namespace cf {

// Where a field generator's orbiting body is in its activation.
enum class MagneticFieldGeneratorBulletStatus : int32_t {
    Showing = 0, // growing out from the hero to the full orbit radius
    Show = 1,    // circling at the full radius
    Hiding = 2,  // shrinking back towards the hero
};

} // namespace cf

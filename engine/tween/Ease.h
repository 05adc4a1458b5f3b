#pragma once
#include <cstdint>

namespace eng {

// Shapes of a tween's progress over its duration.
enum class Ease : uint8_t {
    Linear,
    InCubic,   // slow start: t³
    InOutQuad, // slow start and end
    OutBack,   // overshoots the end a little (by the usual 1.70158 factor) and settles back
};

// Eased progress for linear progress t in 0..1; 0 and 1 map to exactly 0 and 1.
float applyEase(Ease ease, float t);

} // namespace eng

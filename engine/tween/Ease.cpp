/*
 * Turns linear progress into eased progress with one polynomial per shape; `t` is not clamped.
 */
#include "engine/tween/Ease.h"

namespace eng {

float applyEase(Ease ease, float t) {
    switch (ease) {
    case Ease::InCubic:
        return t * t * t;
    case Ease::InOutQuad: {
        if (t < 0.5f) return 2.0f * t * t;
        // Mirrors the first half: 0.25 gives 0.125, and 0.75 gives u = 0.5 and so 0.875.
        float u = 2.0f - 2.0f * t;
        return 1.0f - u * u / 2.0f;
    }
    case Ease::OutBack: {
        constexpr float kOvershoot = 1.70158f;
        float u = t - 1.0f;
        return 1.0f + (kOvershoot + 1.0f) * u * u * u + kOvershoot * u * u;
    }
    case Ease::Linear:
        break;
    }
    return t;
}

} // namespace eng

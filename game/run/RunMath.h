#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace cf {

// Truncates a design product toward zero, the way health and damage values
// are rounded. Sums of decimal fractions carry float noise: with +110 % health
// (0.6 from an item plus 0.5 from the hero) 2.1 x 100 reads 209.99998, which
// would truncate to 209. The tolerance is far below the 0.01 grain of every
// designed product (integer bases times fractions of at most two decimals),
// so it only removes that noise and never rounds a real fraction up.
inline int32_t truncateDesignValue(float value) {
    constexpr float kNoise = 1e-3f;
    const float nudged = value >= 0.0f ? value + kNoise : value - kNoise;
    // Clamped first: converting a float outside the int range is undefined.
    constexpr float kLow = static_cast<float>(std::numeric_limits<int32_t>::min());
    constexpr float kHigh = 2147483520.0f; // largest float below 2^31
    return static_cast<int32_t>(std::clamp(nudged, kLow, kHigh));
}

// a + b held within the int range: counters fed by events (experience, gold,
// kills, healing) stop at the top instead of wrapping negative.
inline int32_t saturatingAdd(int32_t a, int32_t b) {
    const int64_t sum = static_cast<int64_t>(a) + b;
    return static_cast<int32_t>(
        std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

} // namespace cf

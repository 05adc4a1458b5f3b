#pragma once
#include <cstdint>
#include <random>

namespace eng {

// The one seeded random source of the process; a run is reproducible from
// its seed.
class Random {
public:
    static void seed(uint32_t value);
    static uint32_t currentSeed();
    // Uniform in [minInclusive, maxExclusive); an empty range gives the minimum.
    static int range(int minInclusive, int maxExclusive);
    // Uniform in [minInclusive, maxInclusive].
    static float range(float minInclusive, float maxInclusive);
    // Uniform in [0, 1].
    static float value();

private:
    static std::mt19937& engine();
};

} // namespace eng

/*
 * Draws from one shared Mersenne Twister, built on first use from the stored seed, so the order of
 * calls decides the results.
 */
#include "engine/core/Random.h"

namespace eng {
namespace {
uint32_t g_seed = 5489u;
}

std::mt19937& Random::engine() {
    static std::mt19937 generator(g_seed);
    return generator;
}

void Random::seed(uint32_t value) {
    g_seed = value;
    engine().seed(value);
}

uint32_t Random::currentSeed() { return g_seed; }

int Random::range(int minInclusive, int maxExclusive) {
    // Returns without drawing, so the shared sequence does not advance.
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes both ends: range(0, 3) gives 0, 1 or 2.
    std::uniform_int_distribution<int> dist(minInclusive, maxExclusive - 1);
    return dist(engine());
}

float Random::value() {
    // 24 random bits over 2^24 - 1 reaches both ends exactly.
    return static_cast<float>(engine()() >> 8) / 16777215.0f;
}

float Random::range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * value();
}

} // namespace eng

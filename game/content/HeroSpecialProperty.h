#pragma once

#include <cstdint>

namespace cf {

// A hero's one special property; how it feeds the stat totals belongs to the
// run's stat aggregation. The hero descriptions are display texts only.
struct HeroSpecialProperty {
    // Fraction of max health added per hero level above 1 (0.1 = +10 %).
    float eachLevelHpIncreasePercent;
    // Cap of that bonus.
    float eachLevelHpIncreasePercentMax;
    // Extra projectiles for every weapon.
    int32_t fireManagerFireAmountIncrease;
};

} // namespace cf

#pragma once

#include "content/FireManagerType.h"

#include <cstdint>

namespace cf {

// One weapon held in the run and its current level.
struct AchievementWeaponCondition {
    AchievementWeaponCondition(FireManagerType weaponType, int32_t weaponLevel)
        : type(weaponType), level(weaponLevel) {}
    void setLevel(int32_t v) { level = v; }

    FireManagerType type;
    int32_t level;
};

} // namespace cf

#pragma once

#include "content/WeaponItemType.h"

#include <cstdint>

namespace cf {

// One passive item held in the run and its current level.
struct AchievementWeaponItemCondition {
    AchievementWeaponItemCondition(WeaponItemType itemType, int32_t itemLevel) : type(itemType), level(itemLevel) {}
    void setLevel(int32_t v) { level = v; }

    WeaponItemType type;
    int32_t level;
};

} // namespace cf

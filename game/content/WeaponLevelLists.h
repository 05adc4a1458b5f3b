#pragma once

#include "content/LevelList.h"

#include <cstdint>
#include <vector>

namespace cf {

// The per-level statistics of one weapon, levels 1 to 8 (index level - 1).
// An absent list means the statistic does not apply to the weapon and its
// run-time value stays 0.
struct WeaponLevelLists {
    LevelList<float> cdList;                // seconds between firings
    std::vector<int32_t> damageList;        // damage per hit; every weapon has one
    LevelList<float> damageRangeList;       // size or radius of the attack
    LevelList<float> damageIntervalList;    // seconds between ticks of a lasting area
    LevelList<int32_t> amountList;          // projectiles or bodies per firing
    LevelList<float> durationList;          // seconds a lasting body stays
    LevelList<float> speedList;             // projectile speed and rotation speed
    LevelList<int32_t> penetrateAmountList; // enemies a projectile passes through
    LevelList<float> repelList;             // knockback; no weapon has one
};

} // namespace cf

#pragma once

#include "content/LevelList.h"

#include <cstdint>

namespace cf {

// The per-level stat bonuses shared by the item table and the talent table.
// A row fills the lists of the statistics it raises; every other list is
// absent. Values are totals for the level, not increments over the previous
// level (a level-3 row value replaces, it does not add to, level 2).
struct StatBonusLists {
    LevelList<float> hpPercentIncreaseList;               // fraction added to max health
    LevelList<int32_t> defList;                           // armour, subtracted from each hit taken
    LevelList<float> damagePercentIncreaseList;           // fraction added to weapon damage
    LevelList<float> recoverAmountList;                   // health regenerated per second
    LevelList<float> fireManagerCDPercentReduceList;      // fraction taken off weapon cooldowns
    LevelList<float> attackRangePercentIncreaseList;      // added to every weapon's attack range
    LevelList<float> bulletMoveSpeedPercentIncreaseList;  // fraction added to projectile speed
    LevelList<float> skillDurationPercentIncreaseList;    // fraction added to lasting-body duration
    LevelList<int32_t> fireManagerFireAmountIncreaseList; // projectiles added to every weapon
    LevelList<float> moveSpeedPercentIncreaseList;        // fraction added to hero move speed
    LevelList<float> pickRangePercentIncreaseList;        // added to the pick-up area's scale
    LevelList<float> luckPercentList;                     // luck
    LevelList<float> expPercentIncreaseList;              // fraction added to experience gained
    LevelList<float> goldPercentIncreaseList;             // fraction added to gold gained
    // Presence marks a revival row; the values are not read (each level of
    // such a row counts one revival).
    LevelList<int32_t> resurrectionAmountList;
};

} // namespace cf

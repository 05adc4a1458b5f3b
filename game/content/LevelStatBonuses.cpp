/*
 * Fills one array of values, indexed by Stat, from a row's per-level lists and from the doomsday
 * record.
 */
#include "content/LevelStatBonuses.h"

namespace cf {

void LevelStatBonuses::takeLevel(const StatBonusLists& row, int32_t level) {
    for (const StatRow& stat : kStats) {
        // A stat without a takeLevel function is skipped and keeps its present value.
        if (stat.takeLevel) stat.takeLevel(row, level, _values[statIndex(stat.stat)]);
    }
}

// Assigns instead of adding, so taking a new level replaces the old doomsday values.
void LevelStatBonuses::takeDoomsday(const DoomsdayInfo& info) {
    _values[statIndex(Stat::DoomsMoveSpeed)] = info.moveSpeed;
    _values[statIndex(Stat::DoomsGenMonsterDurationReducePercent)] = info.genMonsterDurationReducePercent;
    _values[statIndex(Stat::DoomsGenMonsterAmountIncreasePercent)] = info.genMonsterAmountIncreasePercent;
    _values[statIndex(Stat::DoomsHpPercentIncrease)] = info.hpPercentIncrease;
}

} // namespace cf

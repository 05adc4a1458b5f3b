#pragma once

namespace cf {

// The doomsday item's four difficulty values for its level. Only the monster
// speed is applied in play (by moving bodies); the other three are summed into
// the stat totals and shown, nothing acts on them.
class DoomsdayInfo {
public:
    // Every value becomes level x 0.1: +10 % per level.
    void initDataByLevel(int level);

    float moveSpeed = 0.0f;                       // added to monster move speed
    float genMonsterDurationReducePercent = 0.0f; // fraction off the spawn interval
    float genMonsterAmountIncreasePercent = 0.0f; // fraction added to spawn counts
    float hpPercentIncrease = 0.0f;               // fraction added to monster health
};

} // namespace cf

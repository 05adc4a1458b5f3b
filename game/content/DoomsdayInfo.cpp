/*
 * Turns a level into one fraction shared by all four fields: level 3 gives about 0.3, level 0
 * clears them.
 */
#include "content/DoomsdayInfo.h"

namespace cf {

void DoomsdayInfo::initDataByLevel(int level) {
    const float value = static_cast<float>(level) * 0.1f;
    moveSpeed = value;
    genMonsterDurationReducePercent = value;
    genMonsterAmountIncreasePercent = value;
    hpPercentIncrease = value;
}

} // namespace cf

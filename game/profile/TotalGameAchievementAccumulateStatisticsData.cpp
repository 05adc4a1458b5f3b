/*
 * Counts each kill twice, in a lifetime total and in a list by kind that the lookup reads.
 */
#include "profile/TotalGameAchievementAccumulateStatisticsData.h"
#include "content/EnumNames.h"
#include "engine/core/Assert.h"

namespace cf {

void TotalGameAchievementAccumulateStatisticsData::addKillMonster(MonsterId id) {
    ENG_ASSERT(isValidEnum(id), "TotalGameAchievementAccumulateStatisticsData::addKillMonster: id is not a MonsterId");
    // Separate from the list: setKillsByKind replaces the list without touching this total.
    ++killMonsterAmount;
    countKill(_achievementKillMonsterConditionList, id);
}

int32_t TotalGameAchievementAccumulateStatisticsData::getKillMonsterAmountById(MonsterId id) const {
    return killsOf(_achievementKillMonsterConditionList, id);
}

} // namespace cf

/*
 * Books each kill twice, in a running total and in a list by monster kind, and reads one kind's
 * count back from that list.
 */
#include "profile/TotalGameAchievementAccumulateStatisticsData.h"

namespace cf {

void TotalGameAchievementAccumulateStatisticsData::addKillMonster(MonsterId id) {
    ++killMonsterAmount;
    countKill(_achievementKillMonsterConditionList, id);
}

int32_t TotalGameAchievementAccumulateStatisticsData::getKillMonsterAmountById(MonsterId id) const {
    return killsOf(_achievementKillMonsterConditionList, id);
}

} // namespace cf

#pragma once

#include "content/MonsterId.h"
#include "profile/AchievementKillMonsterCondition.h"

#include <cstdint>
#include <vector>

namespace cf {

// The player's lifetime statistics. The two counters are saved; the kills by
// kind start empty in every process.
class TotalGameAchievementAccumulateStatisticsData {
public:
    // One kill of that kind, counted at once (not at the run's end).
    void addKillMonster(MonsterId id);
    int32_t getKillMonsterAmountById(MonsterId id) const; // this process only
    int32_t getKillMonsterAmount() const { return killMonsterAmount; }
    // The kills by kind of this process; a run continued in a new process
    // takes back the ones it had counted.
    const std::vector<AchievementKillMonsterCondition>& killsByKind() const {
        return _achievementKillMonsterConditionList;
    }
    void setKillsByKind(std::vector<AchievementKillMonsterCondition> kills) {
        _achievementKillMonsterConditionList = std::move(kills);
    }

    int32_t killMonsterAmount = 0;
    // Firepits destroyed, up to the last end-of-run evaluation.
    int32_t destroyCandlestickAmount = 0;

private:
    std::vector<AchievementKillMonsterCondition> _achievementKillMonsterConditionList;
};

} // namespace cf

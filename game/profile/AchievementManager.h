#pragma once
#include "core/Subscriptions.h"

#include "content/AchievementID.h"
#include "core/Payload.h"
#include "profile/SingleGameAchievementConditionStatisticsData.h"
#include "profile/TotalGameAchievementAccumulateStatisticsData.h"

#include <vector>

namespace cf {

struct AchievementInfo;

// The achievements met, the statistics their conditions read, and the
// end-of-run evaluation. A met achievement raises the unlock events of its
// weapon, item and hero at once.
class AchievementManager {
public:
    AchievementManager();
    ~AchievementManager();
    AchievementManager(const AchievementManager&) = delete;
    AchievementManager& operator=(const AchievementManager&) = delete;

    // Achievements met, in the order met (or loaded).
    const std::vector<AchievementID>& unlockAchievementList() const { return _unlockAchievementList; }
    // Met by the last evaluation (the load fills it too); the results screen reads it.
    const std::vector<AchievementID>& tmpUnlockAchievementList() const { return _tmpUnlockAchievementList; }

    SingleGameAchievementConditionStatisticsData& singleGameAchievementConditionStatisticsData() { return _single; }
    const SingleGameAchievementConditionStatisticsData& singleGameAchievementConditionStatisticsData() const {
        return _single;
    }
    TotalGameAchievementAccumulateStatisticsData& totalGameAchievementAccumulateStatisticsData() { return _total; }
    const TotalGameAchievementAccumulateStatisticsData& totalGameAchievementAccumulateStatisticsData() const {
        return _total;
    }

    // Logs "AchievementManager: 解锁了成就 <name>"; a new achievement is recorded, its unlocks are
    // raised and it joins tmpUnlockAchievementList. No save.
    void add(AchievementID id);
    bool alreadyUnlock(AchievementID id) const;

    // Run creation: logs "AchievementManager: 重置单次游戏统计数据" and clears the run record.
    void resetSingleGameAchievementConditionStatisticsData();
    // End of a run, before the run's gold is added: folds the run's firepits
    // into the lifetime count, then tests every open achievement in table
    // order. Saves nothing (the caller's addGold and final save do).
    void checkUnlockAchievement();

private:
    void onEvent();
    void onUnlockAchievement(const Payload& payload);
    void checkUnlockItem(AchievementID id);
    bool conditionMet(const AchievementInfo& row) const;

    std::vector<AchievementID> _unlockAchievementList;
    SingleGameAchievementConditionStatisticsData _single;
    TotalGameAchievementAccumulateStatisticsData _total;
    std::vector<AchievementID> _tmpUnlockAchievementList;

    Subscriptions _subscriptions;
};

} // namespace cf

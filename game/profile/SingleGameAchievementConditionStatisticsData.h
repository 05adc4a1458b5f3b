#pragma once

#include "content/FireManagerType.h"
#include "content/HeroId.h"
#include "content/MapId.h"
#include "content/MapPickItemID.h"
#include "content/MonsterId.h"
#include "content/WeaponItemType.h"
#include "profile/AchievementKillMonsterCondition.h"
#include "profile/AchievementWeaponCondition.h"
#include "profile/AchievementWeaponItemCondition.h"

#include <cstdint>
#include <vector>

namespace cf {

// Statistics of the current run, read by the end-of-run achievement
// evaluation. Reset when a run is created; the run code feeds it through
// GameInfo::instance().achievementManager().singleGameAchievementConditionStatisticsData()
// (it may also write the fields directly).
struct SingleGameAchievementConditionStatisticsData {
    // heroId Non and every count and list cleared; mapId is left as it was
    // (the run controller sets it right after).
    void reset();

    void setHeroId(HeroId id) { heroId = id; }
    void setHeroLevel(int32_t v) { heroLevel = v; }
    void setSurvivalTime(int32_t wholeMinutes) { survivalTime = wholeMinutes; }
    void setMapId(MapId id) { mapId = id; }

    // One kill of that kind in the run.
    void addKillMonster(MonsterId id);
    void addDestroyCandlestickAmount() { ++destroyCandlestickAmount; }

    // The weapon's (item's) new level after it was taken or levelled.
    void addAchievementWeaponCondition(FireManagerType type, int32_t level);
    int32_t getWeaponLevelByType(FireManagerType type) const; // 0 if not held
    int32_t getWeaponMaxLevel() const;                        // 0 if none
    void addAchievementWeaponItemCondition(WeaponItemType type, int32_t level);
    int32_t getWeaponItemLevelByType(WeaponItemType type) const;
    int32_t getWeaponItemMaxLevel() const;

    void addGainGoldAmount(int32_t v);
    // A pick-up kind collected in the run (kept once).
    void addMapPickItemID(MapPickItemID id);
    bool pickedMapPickItemById(MapPickItemID id) const;

    HeroId heroId = HeroId::Non;
    int32_t heroLevel = 0;
    int32_t survivalTime = 0; // whole minutes
    std::vector<AchievementKillMonsterCondition> achievementKillMonsterConditionList;
    int32_t killMonsterAmount = 0;
    int32_t destroyCandlestickAmount = 0;
    std::vector<AchievementWeaponCondition> achievementWeaponConditionList;
    std::vector<AchievementWeaponItemCondition> achievementWeaponItemConditionList;
    int32_t gainGoldAmount = 0;
    std::vector<MapPickItemID> mapPickItemIDList;
    MapId mapId = MapId::Non;
};

} // namespace cf

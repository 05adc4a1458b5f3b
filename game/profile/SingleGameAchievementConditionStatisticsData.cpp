/*
 * Collects what happens during one run, for achievement checks and for the run record. The add
 * methods keep totals and per-kind lists, and the getters search those lists linearly. Weapons and
 * items share the same template helpers, which update an existing entry instead of appending a
 * second one. reset() must run before a new run is counted, or the last run's figures would carry
 * over.
 */
#include "profile/SingleGameAchievementConditionStatisticsData.h"
#include "content/EnumNames.h"
#include "engine/core/Assert.h"

#include "profile/AppendUnique.h"

#include <algorithm>

namespace cf {
namespace {
// The weapon and item lists hold one entry per type with its latest level.
template <class Condition, class Type>
auto findByType(std::vector<Condition>& list, Type type) {
    return std::find_if(list.begin(), list.end(), [type](const Condition& c) { return c.type == type; });
}

// Returns 0 for a type that is not in the list, so callers need no separate check for whether it
// is held.
template <class Condition, class Type>
int32_t levelOf(const std::vector<Condition>& list, Type type) {
    for (const Condition& c : list) {
        if (c.type == type) return c.level;
    }
    return 0;
}

template <class Condition>
int32_t maxLevelOf(const std::vector<Condition>& list) {
    // Starting at 0 gives an empty list a maximum of 0.
    int32_t best = 0;
    for (const Condition& c : list) best = std::max(best, c.level);
    return best;
}

// The new level replaces the old one even when it is lower. A weapon added at level 1 and then at
// 3 leaves one entry with level 3.
template <class Condition, class Type>
void setLevel(std::vector<Condition>& list, Type type, int32_t level) {
    if (auto entry = findByType(list, type); entry != list.end())
        entry->setLevel(level);
    else
        list.emplace_back(type, level);
}
} // namespace

// The kill total and the per-kind list are cleared together, as they count the same kills.
void SingleGameAchievementConditionStatisticsData::reset() {
    heroId = HeroId::Non;
    heroLevel = 0;
    survivalTime = 0;
    killMonsterAmount = 0;
    destroyCandlestickAmount = 0;
    gainGoldAmount = 0;
    achievementKillMonsterConditionList.clear();
    achievementWeaponConditionList.clear();
    achievementWeaponItemConditionList.clear();
    mapPickItemIDList.clear();
}

void SingleGameAchievementConditionStatisticsData::addKillMonster(MonsterId id) {
    // RunFile::restoreStatistics() refuses a whole record over one identifier outside its
    // enumeration, so a bad id must not enter the list.
    ENG_ASSERT(isValidEnum(id), "SingleGameAchievementConditionStatisticsData::addKillMonster: id is not a MonsterId");
    // The total is stored apart from the per-kind counts, so both must be raised for each kill.
    ++killMonsterAmount;
    countKill(achievementKillMonsterConditionList, id);
}

void SingleGameAchievementConditionStatisticsData::addAchievementWeaponCondition(FireManagerType type, int32_t level) {
    setLevel(achievementWeaponConditionList, type, level);
}

int32_t SingleGameAchievementConditionStatisticsData::getWeaponLevelByType(FireManagerType type) const {
    return levelOf(achievementWeaponConditionList, type);
}

int32_t SingleGameAchievementConditionStatisticsData::getWeaponMaxLevel() const {
    return maxLevelOf(achievementWeaponConditionList);
}

void SingleGameAchievementConditionStatisticsData::addAchievementWeaponItemCondition(WeaponItemType type,
                                                                                     int32_t level) {
    setLevel(achievementWeaponItemConditionList, type, level);
}

int32_t SingleGameAchievementConditionStatisticsData::getWeaponItemLevelByType(WeaponItemType type) const {
    return levelOf(achievementWeaponItemConditionList, type);
}

int32_t SingleGameAchievementConditionStatisticsData::getWeaponItemMaxLevel() const {
    return maxLevelOf(achievementWeaponItemConditionList);
}

void SingleGameAchievementConditionStatisticsData::addGainGoldAmount(int32_t v) { gainGoldAmount += v; }

void SingleGameAchievementConditionStatisticsData::addMapPickItemID(MapPickItemID id) {
    ENG_ASSERT(isValidEnum(id),
               "SingleGameAchievementConditionStatisticsData::addMapPickItemID: id is not a MapPickItemID");
    // A pick-up kind collected again adds nothing, so the list tells which kinds were picked up,
    // not how often.
    appendUnique(mapPickItemIDList, id);
}

bool SingleGameAchievementConditionStatisticsData::pickedMapPickItemById(MapPickItemID id) const {
    return listHolds(mapPickItemIDList, id);
}

} // namespace cf

/*
 * Records achievements and decides at the end of a run which ones have been earned.
 * checkUnlockAchievement walks the table, conditionMet compares each open row with the run's
 * statistics or the lifetime totals, and add stores a new id and raises events for what it
 * unlocks. The bus reaches the same add through UnlockAchievement. The run record must be reset
 * between runs, but not before the evaluation has read it.
 */
#include "profile/AchievementManager.h"

#include "content/AchievementConfig.h"
#include "content/EnumNames.h"
#include "core/EventManager.h"
#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "profile/AppendUnique.h"

#include <string>

namespace cf {

AchievementManager::AchievementManager() { onEvent(); }

AchievementManager::~AchievementManager() = default;

// Registered for the life of the profile, which in play is the process.
void AchievementManager::onEvent() {
    _subscriptions.add<&AchievementManager::onUnlockAchievement>(GameEvent::UnlockAchievement, this);
}

// Only a test's reset of the profile gets here.
void AchievementManager::onUnlockAchievement(const Payload& payload) { add(payload.asEnum<AchievementID>()); }

void AchievementManager::add(AchievementID id) {
    ENG_ASSERT(isValidEnum(id), "AchievementManager::add: id is not a AchievementID");
    ENG_LOG_DEBUG("AchievementManager: 解锁了成就 " + enumToString(id));
    // An id already held ends here, so its unlock events are not raised a second time.
    if (!appendUnique(_unlockAchievementList, id)) return;
    checkUnlockItem(id);
    _tmpUnlockAchievementList.push_back(id);
}

bool AchievementManager::alreadyUnlock(AchievementID id) const { return listHolds(_unlockAchievementList, id); }

// Weapon, then item, then hero: the order the unlock lists receive them.
void AchievementManager::checkUnlockItem(AchievementID id) {
    const AchievementInfo* row = AchievementConfig::getAchievementInfoById(id);
    // An id without a table row unlocks nothing, yet add still records it.
    if (!row) return;
    EventManager& bus = EventManager::instance();
    if (row->unlockWeapon != FireManagerType::Non) bus.triggerEvent(GameEvent::UnlockWeapon, row->unlockWeapon);
    if (row->unlockWeaponItem != WeaponItemType::Non)
        bus.triggerEvent(GameEvent::UnlockWeaponItem, row->unlockWeaponItem);
    if (row->unlockHero != HeroId::Non) bus.triggerEvent(GameEvent::UnlockHero, row->unlockHero);
}

void AchievementManager::resetSingleGameAchievementConditionStatisticsData() {
    ENG_LOG_DEBUG("AchievementManager: 重置单次游戏统计数据");
    _single.reset();
}

// Must run once per run, as each call adds the run's firepits again: a total of 40 and a run of 5
// give 45, and a second call would make it 50.
void AchievementManager::checkUnlockAchievement() {
    // Lifetime kills are counted as they happen; lifetime firepits only here.
    _total.destroyCandlestickAmount += _single.destroyCandlestickAmount;
    _tmpUnlockAchievementList.clear();
    for (const AchievementInfo& row : AchievementConfig::list()) {
        // Recorded (and its unlocks raised) before the next row is tested.
        if (!alreadyUnlock(row.id) && conditionMet(row)) add(row.id);
    }
}

bool AchievementManager::conditionMet(const AchievementInfo& row) const {
    // Non in the row accepts whichever hero was played.
    const auto heroMatches = [&] { return row.heroId == HeroId::Non || row.heroId == _single.heroId; };
    switch (row.achievementType) {
    case AchievementType::HeroUpgrade:
        return heroMatches() && _single.heroLevel >= row.heroArriveLevel;
    case AchievementType::HeroSurvival:
        return heroMatches() && _single.survivalTime >= row.survivalTime;
    case AchievementType::KillMonster: {
        // Kills come from the lifetime totals, so a row asking for 100 can be met by 60 in one run
        // and 40 in the next.
        const int32_t kills = row.monsterId != MonsterId::Non ? _total.getKillMonsterAmountById(row.monsterId)
                                                              : _total.getKillMonsterAmount();
        return kills >= row.killMonsterAmount;
    }
    case AchievementType::DestroyCandlestick:
        return _total.destroyCandlestickAmount >= row.destroyCandlestickAmount;
    case AchievementType::WeaponUpgrade: {
        const int32_t level = row.fireManagerType != FireManagerType::Non
                                  ? _single.getWeaponLevelByType(row.fireManagerType)
                                  : _single.getWeaponMaxLevel();
        return level >= row.weaponArriveLevel;
    }
    case AchievementType::OwnMaxWeapon:
        // Counts the entries in the list; their levels are not looked at here.
        return static_cast<int32_t>(_single.achievementWeaponConditionList.size()) >= row.OwnMaxWeaponAmount;
    case AchievementType::OwnMaxWeaponItem:
        return static_cast<int32_t>(_single.achievementWeaponItemConditionList.size()) >= row.OwnMaxWeaponItemAmount;
    case AchievementType::GainGold:
        return _single.gainGoldAmount >= row.gainGoldAmount;
    case AchievementType::OwnDropItem:
        return _single.pickedMapPickItemById(row.mapPickItemID);
    // The evaluation does not grant these two types; such a row is recorded only when add is
    // called for it, for example through the UnlockAchievement event.
    case AchievementType::SuperWeapon:
    case AchievementType::Book:
        return false;
    }
    return false;
}

} // namespace cf

/*
 * Copies the live profile into a flat GameData record and back. save() collects the managers'
 * state, hands it to JsonFileManager and, once it is written, lets RunFile drop a finished run
 * that was waiting. load() goes the other way through initGameInfo(), which fills the managers. A
 * field handled in only one of collect() and initGameInfo() would be lost between sessions.
 */
#include "profile/SaveManager.h"

#include "engine/core/Log.h"
#include "profile/AchievementManager.h"
#include "profile/BookManager.h"
#include "profile/GameInfo.h"
#include "profile/HeroManager.h"
#include "profile/JsonFileManager.h"
#include "profile/RunFile.h"
#include "profile/TalentManager.h"
#include "profile/UnlockManager.h"

namespace cf {

// RunFile::bank() takes a digest of this record before the save is written, so the same profile
// state must give the same record each time.
GameData SaveManager::collect() {
    GameInfo& profile = GameInfo::instance();
    GameData data;
    data.gold = profile.gold();
    data.ownHeroList = profile.heroManager().ownHeroList();
    data.unlockAchievementList = profile.achievementManager().unlockAchievementList();
    data.unlockHeroList = profile.unlockManager().getUnlockHeroList();
    data.unlockWeaponList = profile.unlockManager().getUnlockFireManagerList();
    data.unlockWeaponItemList = profile.unlockManager().getUnlockWeaponItemList();
    // Each talent is stored as a string of JSON text inside the list, not as a nested object;
    // initGameInfo() parses each string separately.
    for (const Talent& talent : profile.talentManager().list())
        data.talentInfoList.push_back(JsonFileManager::toText(SaveTalentInfo(talent.id(), talent.level())));
    data.bookList = profile.bookManager().list();
    data.talentCost = profile.talentManager().cost();
    const TotalGameAchievementAccumulateStatisticsData& lifetime =
        profile.achievementManager().totalGameAchievementAccumulateStatisticsData();
    data.killMonsterAmount = lifetime.killMonsterAmount;
    data.destroyCandlestickAmount = lifetime.destroyCandlestickAmount;
    return data;
}

bool SaveManager::save() {
    if (!JsonFileManager::save(collect())) return false;
    // Only after a successful write: the waiting run file may be the sole copy on disk of that
    // run's gold.
    RunFile::onSaved();
    return true;
}

void SaveManager::load() {
    if (std::optional<GameData> data = JsonFileManager::load()) initGameInfo(*data);
}

void SaveManager::initGameInfo(const GameData& data) {
    GameInfo& profile = GameInfo::instance();
    // Set directly because addGold() saves, and a save here would write a half-filled profile over
    // the file.
    profile._gold = data.gold;
    for (HeroId id : data.ownHeroList) profile.heroManager().add(id);
    // Raises the unlocks of each stored achievement again, so the unlock
    // lists are complete even when the file lacks some of them.
    for (AchievementID id : data.unlockAchievementList) profile.achievementManager().add(id);
    UnlockManager& unlocks = profile.unlockManager();
    for (HeroId id : data.unlockHeroList) unlocks.addUnlockHero(id);
    for (FireManagerType type : data.unlockWeaponList) unlocks.addUnlockFireManager(type);
    for (WeaponItemType type : data.unlockWeaponItemList) unlocks.addUnlockWeaponItem(type);

    TalentManager& talents = profile.talentManager();
    for (const std::string& text : data.talentInfoList) {
        const std::optional<SaveTalentInfo> info = JsonFileManager::parseTalentInfo(text);
        // One unreadable entry is dropped and the rest still load.
        if (!info) continue;
        // The first entry wins: levels 3 and then 5 for the same talent leave it at 3.
        if (talents.getTalent(info->id)) {
            eng::logWarning("SaveManager: skipped a second entry for talent " + enumToString(info->id));
            continue;
        }
        talents.loadAdd(info->id, info->level);
    }
    // Taken from the record as stored, not recomputed from the levels loaded above.
    talents._cost = data.talentCost;
    profile.bookManager().initLoad(data.bookList);

    TotalGameAchievementAccumulateStatisticsData& lifetime =
        profile.achievementManager().totalGameAchievementAccumulateStatisticsData();
    lifetime.destroyCandlestickAmount = data.destroyCandlestickAmount;
    lifetime.killMonsterAmount = data.killMonsterAmount;
}

} // namespace cf

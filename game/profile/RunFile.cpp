/*
 * Stores one run record on disk and orders the steps of a run's end so that its gold joins the
 * profile once. bank() writes an "ending" record, then changes and saves the profile, and removes
 * the record only after a successful save. settleEnding() takes a loaded record and either finds
 * that save already on disk or restores the statistics and calls bank() again. SaveManager::save()
 * calls back into onSaved(), where g_endUnsaved tells whether a finished run still waits for a
 * save.
 */
#include "profile/RunFile.h"

#include "content/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"
#include "engine/io/FileIO.h"
#include "profile/AchievementManager.h"
#include "profile/GameInfo.h"
#include "profile/JsonFileManager.h"
#include "profile/SaveManager.h"

#include <cstdio>

namespace cf {
namespace {

using json = nlohmann::json;

constexpr const char* kLogPrefix = "RunFile: ";
// A run end whose save did not reach the disk; its run file waits for the next save that does.
bool g_endUnsaved = false;

// Each entry becomes a two-number array: kind 3 killed 12 times is stored as [3,12]. Starting from
// json::array() makes an empty list [] and not null.
json killsJson(const std::vector<AchievementKillMonsterCondition>& kills) {
    json out = json::array();
    for (const AchievementKillMonsterCondition& k : kills) out.push_back({RunFile::numberOf(k.id), k.amount});
    return out;
}

// Throws when a pair is too short, is not an array or names an unknown kind; restoreStatistics()
// catches it. Order is kept and repeated kinds are not merged.
std::vector<AchievementKillMonsterCondition> killsFrom(const json& list) {
    std::vector<AchievementKillMonsterCondition> kills;
    for (const json& pair : list) {
        AchievementKillMonsterCondition& k = kills.emplace_back(RunFile::idOf<MonsterId>(pair.at(0)));
        k.amount = pair.at(1).get<int32_t>();
    }
    return kills;
}

} // namespace

std::filesystem::path RunFile::path() { return eng::DataFolder::path() / "run.json"; }

std::optional<json> RunFile::load() {
    const std::filesystem::path file = path();
    // No file is the normal state when no run is kept, so it must not reach the read below, whose
    // failure is reported as damage.
    if (!eng::FileIO::exists(file)) return std::nullopt;
    bool tooBig = false;
    const std::optional<std::string> text = eng::FileIO::readAllText(file, kMaxFileBytes, &tooBig);
    if (!text) {
        setAside(tooBig ? "larger than " + std::to_string(kMaxFileBytes / 1024) + " KiB" : "cannot be read");
        return std::nullopt;
    }
    // With exceptions off, a syntax error gives a discarded value instead of a throw.
    json record = json::parse(*text, nullptr, /*allow_exceptions=*/false);
    if (record.is_discarded() || !record.is_object()) {
        setAside(record.is_discarded() ? "not JSON" : "not a JSON object");
        return std::nullopt;
    }
    const auto version = record.find("version");
    // Compared as 64 bits: get<int32_t>() would cut 4294967297 down to 1 and accept it as version
    // 1.
    if (version == record.end() || !version->is_number_integer() || version->get<int64_t>() != kVersion) {
        setAside("not a version " + std::to_string(kVersion) + " run");
        return std::nullopt;
    }
    const auto phase = record.find("phase");
    // Once this check has passed, settleEnding() can read the phase as a string; value() throws on
    // a member of another type.
    if (phase == record.end() || !phase->is_string() || (*phase != "running" && *phase != "ending")) {
        setAside("no phase");
        return std::nullopt;
    }
    return record;
}

// The flag is cleared whether or not the write succeeds. Left set, it would let the next
// successful save delete the record of a newer run through onSaved().
bool RunFile::write(json record) {
    // The file now holds this record: an unsaved end before it is no longer there to end.
    g_endUnsaved = false;
    record["version"] = kVersion;
    if (eng::FileIO::writeAllTextAtomic(path(), record.dump(1))) return true;
    eng::logError(kLogPrefix + std::string("could not keep the run in ") + path().string());
    return false;
}

void RunFile::remove() { eng::FileIO::removeDurably(path()); }

void RunFile::setAside(const std::string& reason) {
    const std::filesystem::path file = path();
    const bool aside = eng::FileIO::setAside(file);
    eng::logError(kLogPrefix + std::string("the kept run ") + file.string() + " cannot be used (" + reason + ")" +
                  (aside ? "; kept aside as " + file.string() + ".damaged" : "") + "; the game starts without it");
}

// Reads the live statistics without changing them. restoreStatistics() requires every key written
// here, so a key added, renamed or dropped must change in both, and older records then no longer
// match.
json RunFile::statistics() {
    AchievementManager& achievements = GameInfo::instance().achievementManager();
    const SingleGameAchievementConditionStatisticsData& run =
        achievements.singleGameAchievementConditionStatisticsData();
    const TotalGameAchievementAccumulateStatisticsData& life =
        achievements.totalGameAchievementAccumulateStatisticsData();
    json weapons = json::array(), items = json::array(), picks = json::array();
    for (const AchievementWeaponCondition& w : run.achievementWeaponConditionList)
        weapons.push_back({RunFile::numberOf(w.type), w.level});
    for (const AchievementWeaponItemCondition& i : run.achievementWeaponItemConditionList)
        items.push_back({RunFile::numberOf(i.type), i.level});
    for (MapPickItemID id : run.mapPickItemIDList) picks.push_back(RunFile::numberOf(id));
    return {
        {"heroId", RunFile::numberOf(run.heroId)},
        {"mapId", RunFile::numberOf(run.mapId)},
        {"heroLevel", run.heroLevel},
        {"survivalTime", run.survivalTime},
        {"kills", killsJson(run.achievementKillMonsterConditionList)},
        {"killMonsterAmount", run.killMonsterAmount},
        {"destroyCandlestickAmount", run.destroyCandlestickAmount},
        {"weapons", weapons},
        {"items", items},
        {"gainGoldAmount", run.gainGoldAmount},
        {"picks", picks},
        {"lifetimeKills", life.killMonsterAmount},
        {"lifetimeKillsByKind", killsJson(life.killsByKind())},
        {"lifetimeCandlesticks", life.destroyCandlestickAmount},
    };
}

bool RunFile::restoreStatistics(const json& object) {
    // Everything is read into these two locals first, so a throw halfway leaves the live
    // statistics untouched.
    SingleGameAchievementConditionStatisticsData run;
    TotalGameAchievementAccumulateStatisticsData life;
    try {
        run.heroId = RunFile::idOf<HeroId>(object.at("heroId"));
        run.mapId = RunFile::idOf<MapId>(object.at("mapId"));
        run.heroLevel = object.at("heroLevel").get<int32_t>();
        run.survivalTime = object.at("survivalTime").get<int32_t>();
        run.achievementKillMonsterConditionList = killsFrom(object.at("kills"));
        run.killMonsterAmount = object.at("killMonsterAmount").get<int32_t>();
        run.destroyCandlestickAmount = object.at("destroyCandlestickAmount").get<int32_t>();
        for (const json& pair : object.at("weapons"))
            run.achievementWeaponConditionList.emplace_back(RunFile::idOf<FireManagerType>(pair.at(0)),
                                                            pair.at(1).get<int32_t>());
        for (const json& pair : object.at("items"))
            run.achievementWeaponItemConditionList.emplace_back(RunFile::idOf<WeaponItemType>(pair.at(0)),
                                                                pair.at(1).get<int32_t>());
        run.gainGoldAmount = object.at("gainGoldAmount").get<int32_t>();
        for (const json& id : object.at("picks")) run.mapPickItemIDList.push_back(RunFile::idOf<MapPickItemID>(id));
        life.killMonsterAmount = object.at("lifetimeKills").get<int32_t>();
        life.setKillsByKind(killsFrom(object.at("lifetimeKillsByKind")));
        life.destroyCandlestickAmount = object.at("lifetimeCandlesticks").get<int32_t>();
    } catch (const std::exception& e) {
        eng::logError(kLogPrefix + std::string("the kept run's statistics cannot be read: ") + e.what());
        return false;
    }
    AchievementManager& achievements = GameInfo::instance().achievementManager();
    // The lifetime counters are replaced, not added to: the record already holds their full
    // values, so restoring twice gives the same result.
    achievements.singleGameAchievementConditionStatisticsData() = std::move(run);
    achievements.totalGameAchievementAccumulateStatisticsData() = std::move(life);
    return true;
}

void RunFile::bank(int32_t gold) {
    GameInfo& profile = GameInfo::instance();
    // Taken before the evaluation changes anything: done again after a
    // death, the end starts from the same place.
    json ending = {{"phase", "ending"}, {"gold", gold}, {"statistics", statistics()}};
    // Runs before collect(), so that the predicted save below includes what this evaluation
    // unlocks.
    profile.achievementManager().checkUnlockAchievement();
    GameData after = SaveManager::collect();
    // Predicts the save before it is written: with 500 gold in the profile and 120 from the run,
    // the digest is taken of a save holding 620. It can match later only if addGold() reaches the
    // same total and nothing else in the record changes in between.
    after.gold = GameInfo::sumGold(after.gold, gold);
    ending["save"] = digest(JsonFileManager::toText(after));
    // Must come before addGold(): if the process died after the gold was saved but with the old
    // snapshot still on disk, the run could be banked a second time.
    write(std::move(ending));
    profile.addGold(gold); // saves
    // The save inside addGold() leaves the run file alone, because write() has just cleared the
    // flag. This second save returns the result that decides whether the file may go.
    if (SaveManager::save()) {
        remove();
        return;
    }
    // The gold is in the live profile but not on disk: the run file (the
    // ending, or the snapshot before it when even that could not be written)
    // stays, so that a process that dies now banks the run at its next
    // start; the next save that reaches the disk ends it.
    g_endUnsaved = true;
}

void RunFile::onSaved() {
    if (!g_endUnsaved) return;
    g_endUnsaved = false;
    remove();
}

// Returns false only for a record in another phase, which is left to the caller. A record that had
// to be set aside also counts as settled.
bool RunFile::settleEnding(const json& record) {
    if (record.value("phase", "") != "ending") return false;
    const std::optional<std::string> save = eng::FileIO::readAllText(JsonFileManager::path());
    // Any difference in the save's text counts as gold not yet banked, as does a save that cannot
    // be read.
    if (save && record.value("save", "") == digest(*save)) {
        eng::log(kLogPrefix + std::string("the last run's gold is in the save; its end is complete"));
        remove();
        return true;
    }
    const auto gold = record.find("gold");
    const auto stats = record.find("statistics");
    // restoreStatistics() stands last because it changes the live profile; a record without
    // whole-number gold is refused before that. It must also precede bank(), which evaluates
    // achievements on the live statistics.
    if (gold == record.end() || !gold->is_number_integer() || stats == record.end() || !restoreStatistics(*stats)) {
        setAside("an end without its gold and statistics");
        return true;
    }
    eng::log(kLogPrefix + std::string("the last run ended before its gold was saved: banking ") +
             std::to_string(gold->get<int32_t>()) + " gold now");
    bank(gold->get<int32_t>());
    return true;
}

// The result is stored in the run file and compared after a restart, so a change to this
// calculation would make a completed end look unfinished.
std::string RunFile::digest(const std::string& text) {
    uint64_t h = 1469598103934665603ull;
    // Bytes are taken as unsigned: a negative char would be sign-extended and alter the upper bits
    // of h as well.
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    // Sixteen digits and the terminating null; zero padding keeps the length fixed, so 0x1f
    // becomes 000000000000001f.
    char out[17];
    std::snprintf(out, sizeof out, "%016llx", static_cast<unsigned long long>(h));
    return out;
}

} // namespace cf

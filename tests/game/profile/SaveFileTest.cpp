/*
 * Exercises the save file from both ends: tests put text or a fixture into data.json, let the
 * first profile() call load it, and compare the managers, the log and the file afterwards. Order
 * counts, because a profile reads the file when it is created; a test that replaces the file under
 * a live profile has to call restart() or forgetProcessState(). The recurring addGold(0) changes
 * no amount but saves, which brings the live state to disk. The last test tables which changes of
 * progress save at all.
 */
#include "engine/core/Log.h"
#include "game/profile/ProfileTestSupport.h"
#include "profile/AchievementManager.h"
#include "profile/BookManager.h"
#include "profile/HeroManager.h"
#include "profile/TalentManager.h"
#include "profile/UnlockManager.h"
#include "support/FileSizeLimit.h"

#include <algorithm>
#include <functional>

namespace cf {
namespace {

using nlohmann::json;
using profiletest::ProfileTest;

using SaveFileTest = ProfileTest;

// Kept in the order a new profile holds them, which the first test sees on disk as 1, 5, 4, 7, 8,
// 2. Vectors are compared element by element, so sorting this list would break the tests that use
// it.
const std::vector<FireManagerType> kDefaultWeapons = {
    FireManagerType::DamascusKnife, FireManagerType::M1911, FireManagerType::MagneticFieldGenerator,
    FireManagerType::Intercoms,     FireManagerType::AK47,  FireManagerType::TeslaCoil};

std::vector<FireManagerType> defaultWeaponsAnd(std::initializer_list<FireManagerType> more) {
    std::vector<FireManagerType> list = kDefaultWeapons;
    list.insert(list.end(), more);
    return list;
}

std::vector<std::pair<TalentId, int32_t>> talentLevels(const TalentManager& talents) {
    std::vector<std::pair<TalentId, int32_t>> levels;
    for (const Talent& t : talents.list()) levels.emplace_back(t.id(), t.level());
    return levels;
}

TEST_F(SaveFileTest, ANewProfileIsWrittenWithEveryKeyInOrderAndIndented) {
    // Loading alone does not save, so this call brings the defaults to disk. The whole text is
    // compared, which makes key order, the four-space indent, empty lists on one line and the
    // missing final newline part of the format.
    profile().addGold(0);
    const std::string text = saveText();
    EXPECT_EQ(
        text,
        "{\n"
        "    \"gold\": 0,\n"
        "    \"talentCost\": 0,\n"
        "    \"ownHeroList\": [\n        1\n    ],\n"
        "    \"unlockAchievementList\": [],\n"
        "    \"unlockHeroList\": [\n        1\n    ],\n"
        "    \"unlockWeaponList\": [\n        1,\n        5,\n        4,\n        7,\n        8,\n        2\n    ],\n"
        "    \"unlockWeaponItemList\": [\n        1\n    ],\n"
        "    \"talentInfoList\": [],\n"
        "    \"bookList\": [\n        1\n    ],\n"
        "    \"destroyCandlestickAmount\": 0,\n"
        "    \"killMonsterAmount\": 0\n"
        "}");
}

TEST_F(SaveFileTest, TalentEntriesAreIndentedJsonTextInsideStrings) {
    profile().talentManager().loadAdd(TalentId::XingYunZhi, 3);
    profile().addGold(0);
    const json saved = savedJson();
    ASSERT_EQ(saved["talentInfoList"].size(), 1u);
    EXPECT_EQ(saved["talentInfoList"][0], "{\n    \"id\": 12,\n    \"level\": 3\n}");
    // The check above compares the parsed value, this one the raw text: in the file each line
    // break of the entry stands as a backslash and an n, and its quotes are escaped as well.
    EXPECT_NE(saveText().find(R"("{\n    \"id\": 12,\n    \"level\": 3\n}")"), std::string::npos)
        << "line breaks are escaped inside the outer file";
}

TEST_F(SaveFileTest, AProfileComesBackWholeAfterARestart) {
    GameInfo& p = profile();
    p.addGold(5000);
    ASSERT_TRUE(p.talentManager().buy(TalentId::JinBiHuoQuLiang));
    ASSERT_TRUE(p.talentManager().buy(TalentId::HuJia));
    ASSERT_TRUE(p.talentManager().buy(TalentId::JinBiHuoQuLiang));
    AchievementManager& achievements = p.achievementManager();
    achievements.resetSingleGameAchievementConditionStatisticsData();
    achievements.singleGameAchievementConditionStatisticsData().setHeroId(HeroId::Hero1);
    achievements.singleGameAchievementConditionStatisticsData().setHeroLevel(20);
    achievements.singleGameAchievementConditionStatisticsData().addDestroyCandlestickAmount();
    achievements.totalGameAchievementAccumulateStatisticsData().addKillMonster(MonsterId::Boss2);
    achievements.checkUnlockAchievement();
    EventManager::instance().triggerEvent(GameEvent::AddBook, BookId::SanYeCao);
    p.heroManager().add(HeroId::Hero2);
    // The evaluation and heroManager().add() do not save, as the last test shows. This change
    // writes their results; without it the live record and the file would differ.
    p.addGold(17);
    const json before = liveRecord();
    EXPECT_EQ(before, savedJson());
    const int32_t gold = p.gold();

    GameInfo& next = restart();
    EXPECT_EQ(liveRecord(), before);
    EXPECT_EQ(next.gold(), gold);
    EXPECT_EQ(talentLevels(next.talentManager()),
              (std::vector<std::pair<TalentId, int32_t>>{{TalentId::JinBiHuoQuLiang, 2}, {TalentId::HuJia, 1}}));
    // The file holds only id and level for a talent, so the bonus has to be worked out again from
    // level 2 while loading.
    EXPECT_FLOAT_EQ(next.talentManager().goldPercentIncrease(), 0.2f);
    // The three purchases in order: 200 for a first level, 600 for HuJia, and 200 * 1 * 2 = 400
    // for the second level, 1200 in all.
    EXPECT_EQ(next.talentManager().cost(), 200 + 600 + 200 * 1 * 2);
    EXPECT_TRUE(next.unlockManager().heroIsUnlock(HeroId::Hero2));
    // The candlestick was counted on the run's statistics, so this also shows that it reached the
    // lifetime total; the kill was added there directly.
    EXPECT_EQ(next.achievementManager().totalGameAchievementAccumulateStatisticsData().destroyCandlestickAmount, 1);
    EXPECT_EQ(next.achievementManager().totalGameAchievementAccumulateStatisticsData().killMonsterAmount, 1);
}

TEST_F(SaveFileTest, LoadingMergesTheFileBehindTheDefaultsInTheStepOrder) {
    // Some entries repeat what the profile already has. For ownHeroList the default [1] meets [3,
    // 1]: 3 is appended and 1 is dropped as known, giving 1, 3. In unlockWeaponList the second 3
    // is dropped the same way, so only one weapon follows the defaults.
    writeSave(R"({
        "ownHeroList": [3, 1],
        "unlockAchievementList": [2, 1],
        "unlockHeroList": [4],
        "unlockWeaponList": [3, 1, 3],
        "unlockWeaponItemList": [5, 1, 10],
        "bookList": [25, 1, 9]
    })");
    GameInfo& p = profile();
    EXPECT_EQ(p.heroManager().ownHeroList(), (std::vector<HeroId>{HeroId::Hero1, HeroId::Hero3}));
    // The stored achievements re-raise their unlocks (step 3) before the
    // stored unlock lists are merged (steps 4 to 6).
    EXPECT_EQ(p.achievementManager().unlockAchievementList(),
              (std::vector<AchievementID>{AchievementID::HeroArriveLevel2, AchievementID::HeroArriveLevel1}));
    EXPECT_EQ(p.unlockManager().getUnlockWeaponItemList(),
              (std::vector<WeaponItemType>{WeaponItemType::DanYaoBao, WeaponItemType::YaLing, WeaponItemType::PaoXie,
                                           WeaponItemType::LuoSi}));
    EXPECT_EQ(p.unlockManager().getUnlockHeroList(), (std::vector<HeroId>{HeroId::Hero1, HeroId::Hero4}));
    EXPECT_EQ(p.unlockManager().getUnlockFireManagerList(), defaultWeaponsAnd({FireManagerType::LightningRod}));
    EXPECT_EQ(p.bookManager().list(), (std::vector<BookId>{BookId::DamascusKnife, BookId::Gold, BookId::HandGrenade}));
    EXPECT_EQ(p.achievementManager().tmpUnlockAchievementList().size(), 2u) << "the load fills it too";
}

TEST_F(SaveFileTest, AStoredAchievementUnlocksItsHeroEvenWhenTheFileLacksIt) {
    // With the hero list empty, Hero2 can only come from achievement 3 raising its unlock again
    // during the load.
    writeSave(R"({"unlockAchievementList": [3], "unlockHeroList": []})");
    eng::LogCapture log;
    EXPECT_EQ(profile().unlockManager().getUnlockHeroList(), (std::vector<HeroId>{HeroId::Hero1, HeroId::Hero2}));
    EXPECT_TRUE(log.contains("解锁了成就 HeroArriveLevel3"));
    EXPECT_FALSE(log.contains("存档路径 ")) << "loading never saves";
}

TEST_F(SaveFileTest, TalentEntriesRestoreTheirLevelsValues) {
    // Neither entry has the line breaks the saver writes, and the second has its keys swapped, so
    // entries must be parsed as JSON and not matched as text.
    writeSave(R"({"talentInfoList": ["{\"id\": 2, \"level\": 3}", "{\"level\":1,\"id\":4}"], "talentCost": 1800})");
    const TalentManager& talents = profile().talentManager();
    EXPECT_EQ(talentLevels(talents),
              (std::vector<std::pair<TalentId, int32_t>>{{TalentId::HuJia, 3}, {TalentId::ZiYu, 1}}));
    EXPECT_FLOAT_EQ(talents.def(), 3.0f);
    EXPECT_FLOAT_EQ(talents.recoverAmount(), 0.1f);
    EXPECT_EQ(talents.cost(), 1800);
}

TEST_F(SaveFileTest, AnyJsonWhitespaceIsAccepted) {
    writeSave("{\"gold\":12,\"bookList\":[1,2],\r\n\t\"killMonsterAmount\"  :  \n 4}");
    EXPECT_EQ(profile().gold(), 12);
    EXPECT_TRUE(profile().bookManager().isUnlock(BookId::TeslaCoil));
    EXPECT_EQ(profile().achievementManager().totalGameAchievementAccumulateStatisticsData().killMonsterAmount, 4);
}

TEST_F(SaveFileTest, ACanonicalFileIsLoadedWholeAndWrittenBackUnchanged) {
    installFixture("valid.json");
    eng::LogCapture log;
    GameInfo& p = profile();
    EXPECT_EQ(p.gold(), 1234);
    EXPECT_EQ(p.heroManager().ownHeroList(), (std::vector<HeroId>{HeroId::Hero1, HeroId::Hero2}));
    EXPECT_EQ(talentLevels(p.talentManager()),
              (std::vector<std::pair<TalentId, int32_t>>{{TalentId::LiLiang, 2}, {TalentId::HuJia, 1}}));
    EXPECT_FALSE(log.contains("JsonFileManager: skipped"));
    EXPECT_FALSE(eng::FileIO::exists(damagedFile())) << "nothing was repaired";
    p.addGold(0);
    // The saver ends at the closing brace while the fixture ends with a newline, so one is added
    // before comparing.
    EXPECT_EQ(saveText() + "\n", fixture("valid.json"));
}

TEST_F(SaveFileTest, ADamagedFileIsKeptAsideAndTheProfileStartsNew) {
    // The binary text is built with its length, 4, because it begins with a zero byte and would
    // otherwise be taken as an empty C string, repeating the earlier row. An empty file and valid
    // JSON that is not an object count as damaged too.
    const std::vector<std::pair<const char*, std::string>> damaged = {
        {"truncated", fixture("damaged.json")},      {"empty", ""}, {"an array", "[1, 2, 3]"}, {"a string", "\"gold\""},
        {"binary", std::string("\x00\xff\xfe{", 4)},
    };
    for (const auto& [what, text] : damaged) {
        SCOPED_TRACE(what);
        // The old profile goes before the new text is written. The data folder stays, so from the
        // second row on a damaged copy already exists and must be replaced by the newer one.
        forgetProcessState();
        writeSave(text);
        eng::LogCapture log;
        GameInfo& p = profile();
        EXPECT_EQ(p.gold(), 0);
        EXPECT_EQ(p.unlockManager().getUnlockFireManagerList(), kDefaultWeapons);
        EXPECT_TRUE(log.contains("is damaged")) << "the log says so";
        EXPECT_TRUE(log.contains(damagedFile().string()));
        EXPECT_EQ(eng::FileIO::readAllText(damagedFile()), text) << "the newest damaged file is kept";

        p.addGold(3);
        EXPECT_EQ(savedJson()["gold"], 3) << "the next save writes the live profile";
        EXPECT_EQ(eng::FileIO::readAllText(damagedFile()), text);
    }
}

TEST_F(SaveFileTest, APartialFileFillsOnlyItsKeys) {
    installFixture("partial.json");
    eng::LogCapture log;
    GameInfo& p = profile();
    EXPECT_EQ(p.gold(), 50);
    EXPECT_EQ(p.unlockManager().getUnlockFireManagerList(), defaultWeaponsAnd({FireManagerType::LightningRod}));
    EXPECT_EQ(p.heroManager().ownHeroList(), std::vector<HeroId>{HeroId::Hero1});
    EXPECT_EQ(p.talentManager().cost(), 0);
    EXPECT_FALSE(eng::FileIO::exists(damagedFile())) << "missing keys are no damage";
    // An absent key keeps its default without a log line; a key that is present with the wrong
    // type gets one, as the next test checks.
    EXPECT_FALSE(log.contains("JsonFileManager: key"));
}

TEST_F(SaveFileTest, KeysOfTheWrongTypeReadAsMissingAndTheRestLoads) {
    installFixture("wrong_types.json");
    eng::LogCapture log;
    GameInfo& p = profile();
    EXPECT_EQ(p.gold(), 0);
    EXPECT_EQ(p.talentManager().cost(), 0);
    EXPECT_EQ(p.heroManager().ownHeroList(), std::vector<HeroId>{HeroId::Hero1});
    EXPECT_TRUE(p.achievementManager().unlockAchievementList().empty());
    EXPECT_EQ(p.unlockManager().getUnlockFireManagerList(), kDefaultWeapons);
    EXPECT_TRUE(p.talentManager().list().empty());
    EXPECT_EQ(p.achievementManager().totalGameAchievementAccumulateStatisticsData().destroyCandlestickAmount, 0);
    // The keys that are right still load.
    EXPECT_TRUE(p.unlockManager().heroIsUnlock(HeroId::Hero2));
    EXPECT_EQ(p.unlockManager().getUnlockWeaponItemList(),
              (std::vector<WeaponItemType>{WeaponItemType::DanYaoBao, WeaponItemType::DanBaiFen}));
    EXPECT_TRUE(p.bookManager().isUnlock(BookId::Gold));
    EXPECT_EQ(p.achievementManager().totalGameAchievementAccumulateStatisticsData().killMonsterAmount, 3000);
    for (const char* key : {"\"gold\"", "\"talentCost\"", "\"ownHeroList\"", "\"unlockAchievementList\"",
                            "\"unlockWeaponList\"", "\"talentInfoList\"", "\"destroyCandlestickAmount\""})
        EXPECT_TRUE(log.contains(std::string("key ") + key)) << key;
    // A file that still parses is repaired and used, but the original is copied first: the next
    // save writes the live profile, and the mistyped values would be gone.
    EXPECT_EQ(eng::FileIO::readAllText(damagedFile()), fixture("wrong_types.json")) << "a copy of the original";
    EXPECT_TRUE(eng::FileIO::exists(saveFile())) << "the repaired file stays in use";
}

TEST_F(SaveFileTest, BadTalentEntriesAreSkippedOneByOneAndSummedUpInOneLine) {
    installFixture("bad_talents.json");
    eng::LogCapture log;
    GameInfo& p = profile();
    EXPECT_EQ(p.gold(), 10);
    EXPECT_EQ(talentLevels(p.talentManager()),
              (std::vector<std::pair<TalentId, int32_t>>{{TalentId::LiLiang, 3}, {TalentId::ZiYu, 2}}));
    EXPECT_EQ(log.count("entries in \"talentInfoList\""), 1u);
    EXPECT_TRUE(log.contains("skipped 11 of 14 entries in \"talentInfoList\": \"{ not json\" (not a JSON object)"));
    EXPECT_TRUE(log.contains("no talent 15"));
    // The upper limit belongs to the talent: another fixture loads JinBiHuoQuLiang at level 5.
    // Here 4 and 0 lie just outside either end of 1..3.
    EXPECT_TRUE(log.contains("level 4 outside 1..3"));
    EXPECT_TRUE(log.contains("level 0 outside 1..3"));
    EXPECT_TRUE(log.contains("second entry for talent LiLiang"));
    p.addGold(0);
    EXPECT_EQ(savedJson()["talentInfoList"].size(), 2u);
}

TEST_F(SaveFileTest, UnknownKeysAreIgnoredAndNotWrittenBack) {
    installFixture("unknown_keys.json");
    eng::LogCapture log;
    GameInfo& p = profile();
    EXPECT_EQ(p.gold(), 300);
    EXPECT_EQ(p.bookManager().list(), (std::vector<BookId>{BookId::DamascusKnife, BookId::Exp}));
    EXPECT_EQ(p.talentManager().getTalentLevel(TalentId::JinBiHuoQuLiang), 5) << "extra keys inside an entry too";
    EXPECT_FALSE(p.unlockManager().mapIsUnlock(MapId::Library));
    EXPECT_TRUE(log.contains("ignored unknown key \"cloudSync\""));
    EXPECT_FALSE(eng::FileIO::exists(damagedFile()));
    p.addGold(0);
    const json saved = savedJson();
    // These are the eleven keys of a new profile and no more. The record is collected from the
    // live profile, so what the loader ignored is gone after one save.
    EXPECT_EQ(saved.size(), 11u);
    EXPECT_FALSE(saved.contains("version"));
}

TEST_F(SaveFileTest, IdentifiersOutsideTheirEnumerationAreSkipped) {
    installFixture("ids_out_of_range.json");
    eng::LogCapture log;
    GameInfo& p = profile();
    EXPECT_EQ(p.heroManager().ownHeroList(), (std::vector<HeroId>{HeroId::Hero1, HeroId::Hero2, HeroId::Hero9}));
    EXPECT_EQ(p.achievementManager().unlockAchievementList(),
              std::vector<AchievementID>{AchievementID::HeroArriveLevel3});
    // Of the two stored heroes one is skipped, leaving Hero3. Hero2 comes from the stored
    // HeroArriveLevel3, whose unlock is raised before the list is merged, so it stands ahead.
    EXPECT_EQ(p.unlockManager().getUnlockHeroList(),
              (std::vector<HeroId>{HeroId::Hero1, HeroId::Hero2, HeroId::Hero3}));
    EXPECT_EQ(p.unlockManager().getUnlockFireManagerList(), defaultWeaponsAnd({FireManagerType::LightningRod}));
    EXPECT_EQ(p.unlockManager().getUnlockWeaponItemList(),
              (std::vector<WeaponItemType>{WeaponItemType::DanYaoBao, WeaponItemType::ShenShangXianSu}));
    EXPECT_EQ(p.bookManager().list(), (std::vector<BookId>{BookId::DamascusKnife, BookId::SanYeCao, BookId::Exp}));
    // 4294967296 is 2 to the 32nd and would shrink to 0 in 32 bits, so the number has to be
    // checked, and named, before it is narrowed. Of five owned heroes three are skipped; the two
    // left join the default Hero1.
    for (const char* line :
         {"skipped 3 of 5 entries in \"ownHeroList\": 0 (not a known identifier); 10 (",
          "skipped 2 of 3 entries in \"unlockAchievementList\"",
          "skipped 1 of 2 entries in \"unlockHeroList\": 4294967296 (",
          "skipped 3 of 4 entries in \"unlockWeaponList\"", "skipped 1 of 2 entries in \"unlockWeaponItemList\"",
          "skipped 2 of 4 entries in \"bookList\""})
        EXPECT_TRUE(log.contains(line)) << line;
    EXPECT_EQ(log.count("not a known identifier"), 6u) << "one line a list";
}

TEST_F(SaveFileTest, AFindWithoutABookPageRecordsNothingAndAStoredNoneLoadsQuietly) {
    // The adrenaline and the doomsday have no page: their finds come as Non.
    GameInfo& p = profile();
    p.addGold(0); // a file to compare against
    const std::string before = saveText();
    EventManager::instance().triggerEvent(GameEvent::AddBook, BookId::Non);
    EXPECT_EQ(p.bookManager().list(), std::vector<BookId>{BookId::DamascusKnife});
    EXPECT_EQ(saveText(), before) << "nothing to save";

    // A file an older build wrote with that 0 in it.
    writeSave(R"({"gold": 5, "bookList": [1, 0, 24]})");
    eng::LogCapture log;
    GameInfo& again = restart();
    EXPECT_EQ(again.bookManager().list(), (std::vector<BookId>{BookId::DamascusKnife, BookId::Exp}));
    EXPECT_EQ(again.gold(), 5);
    EXPECT_FALSE(eng::FileIO::exists(damagedFile())) << "not damaged";
    // In bookList a 0 is dropped without a word, being Non, whereas a 0 in ownHeroList is reported
    // as not a known identifier.
    EXPECT_FALSE(log.contains("skipped"));
    again.addGold(0);
    EXPECT_EQ(savedJson()["bookList"], json::array({1, 24})) << "the 0 is gone at the next save";
}

TEST_F(SaveFileTest, AFailedWriteIsLoggedAndLeavesTheOldFileWhole) {
    profile().addGold(5);
    const std::string before = saveText();
    {
        testsupport::FileSizeLimit full(16); // the disk takes no whole save
        eng::LogCapture log;
        profile().addGold(6);
        EXPECT_EQ(profile().gold(), 11) << "the live profile carries on";
        EXPECT_TRUE(log.contains("could not write the save file"));
    }
    EXPECT_EQ(saveText(), before);
    // Counts everything in the data folder: data.json alone makes 1, so a leftover from the failed
    // atomic write would show as 2.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dataDir.path()), {}), 1) << "no temporary left";
    profile().addGold(0);
    EXPECT_EQ(savedJson()["gold"], 11) << "the next save that can write does";
}

// Every change of persistent progress writes the file, each write says so
// with exactly one line naming the file, and nothing else writes it.
TEST_F(SaveFileTest, EachChangeOfProgressSavesAndNothingElseDoes) {
    using Step = std::function<void(GameInfo&)>;
    // setUp runs before the log is captured, so its own saves do not count; only those of action
    // are compared with saves.
    struct Case {
        const char* what;
        Step setUp;
        Step action;
        size_t saves;
    };
    const Step nothing = [](GameInfo&) {};
    const Step gold200 = [](GameInfo& p) { p.addGold(200); };
    const Step boughtMight = [](GameInfo& p) {
        p.addGold(200);
        p.talentManager().buy(TalentId::LiLiang);
    };
    // Counts above 1 come from operations with several saving steps. Buying a talent stores it and
    // then pays, 1 + 1 = 2; a reset refunds, which saves even for 0 gold, and then saves again, so
    // resetting nothing also gives 2. Adding a hero saves nothing by itself, so the one save of
    // buyHero is the payment.
    const std::vector<Case> cases = {
        {"gold added, even 0", nothing, [](GameInfo& p) { p.addGold(0); }, 1},
        {"gold spent", gold200, [](GameInfo& p) { p.subGold(200); }, 1},
        {"gold short", nothing, [](GameInfo& p) { p.subGold(1); }, 0},
        {"a talent bought: stored, then paid", gold200, [](GameInfo& p) { p.talentManager().buy(TalentId::LiLiang); },
         2},
        {"a talent refused", nothing, [](GameInfo& p) { p.talentManager().buy(TalentId::LiLiang); }, 0},
        {"a reset: refund, then once more", boughtMight, [](GameInfo& p) { p.talentManager().clearAllTalent(); }, 2},
        {"a reset of nothing", nothing, [](GameInfo& p) { p.talentManager().clearAllTalent(); }, 2},
        {"a new book entry", nothing,
         [](GameInfo&) { EventManager::instance().triggerEvent(GameEvent::AddBook, BookId::Gold); }, 1},
        {"a known book entry", nothing,
         [](GameInfo&) { EventManager::instance().triggerEvent(GameEvent::AddBook, BookId::DamascusKnife); }, 0},
        {"a hero bought", [](GameInfo& p) { p.addGold(111); },
         [](GameInfo& p) { p.heroManager().buyHero(HeroId::Hero2); }, 1},
        {"a hero owned", nothing, [](GameInfo& p) { p.heroManager().add(HeroId::Hero2); }, 0},
        {"an unlock", nothing,
         [](GameInfo&) { EventManager::instance().triggerEvent(GameEvent::UnlockWeapon, FireManagerType::AK47); }, 0},
        {"an evaluation that meets an achievement", nothing,
         [](GameInfo& p) {
             // The evaluation changes memory only; a met achievement reaches the file with the
             // next change that saves, so code that must keep it has to cause one.
             AchievementManager& a = p.achievementManager();
             a.resetSingleGameAchievementConditionStatisticsData();
             a.singleGameAchievementConditionStatisticsData().setSurvivalTime(1);
             a.checkUnlockAchievement();
         },
         0},
        {"a stored talent restored", nothing, [](GameInfo& p) { p.talentManager().loadAdd(TalentId::ZiYu, 2); }, 0},
    };
    const std::string line = "JsonFileManager: 存档路径 " + saveFile().string();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Only the engine context is renewed. The save file stays from row to row, so each row
        // starts with what earlier ones saved and their order counts. The "gold short" row, for
        // example, needs the row before it to have ended at 0 gold: 0 + 200 - 200.
        forgetProcessState();
        GameInfo& p = profile();
        c.setUp(p);
        eng::LogCapture log;
        c.action(p);
        // The first count finds any line about a save path, the second only lines equal to the
        // expected text. Both must match, so a save line with another path or wording fails the
        // row.
        EXPECT_EQ(log.count("存档路径"), c.saves);
        EXPECT_EQ(static_cast<size_t>(std::count(log.lines().begin(), log.lines().end(), line)), c.saves)
            << "each save logs exactly \"" << line << "\"";
    }
}

} // namespace
} // namespace cf

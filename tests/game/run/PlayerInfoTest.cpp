/*
 * Drives a PlayerInfo through a run and checks its health, experience, gold, kills, ending and
 * JSON dump. The tests mostly work from outside: startRun builds the run, raise sends it events
 * such as GetExp or PlayerSubHp, and the getters, the profile and the save file show what came of
 * them. The journal records only the kinds of event a test has asked it to watch, so the place of
 * a watch call decides which events appear in the compared lists. The vitals object plays the
 * hero's health component, and its dead flag holds back levelling.
 */
#include "game/run/RunFixture.h"

#include "content/PlayerExpConfig.h"
#include "engine/core/Log.h"
#include "profile/AchievementManager.h"
#include "profile/JsonFileManager.h"
#include "run/RunDump.h"

#include <algorithm>
#include <optional>

namespace cf::runtest {
namespace {

// What the run state shows at the moment a level is announced.
struct LevelProbe {
    // Must be set before the first UpdatePlayerLevel arrives, because onLevel dereferences it
    // without a check.
    const PlayerInfo* run = nullptr;
    std::vector<int32_t> expAtAnnounce;
    std::vector<int32_t> recordedLevelAtAnnounce;
    void onLevel(const Payload&) {
        expAtAnnounce.push_back(run->exp());
        recordedLevelAtAnnounce.push_back(
            GameInfo::instance().achievementManager().singleGameAchievementConditionStatisticsData().heroLevel);
    }
};

// The profile's gold in the save file at the moment PlayerDead is raised.
struct SavedGoldProbe {
    // Stays empty if PlayerDead is never raised or the save cannot be loaded, so a missing save
    // cannot pass for a saved gold of 0.
    std::optional<int32_t> goldAtDead;
    void onDead(const Payload&) {
        // Reads the file again instead of asking the profile in memory: only the file can show
        // that saving came before the event.
        if (auto saved = JsonFileManager::load()) goldAtDead = saved->gold;
    }
};

class PlayerInfoTest : public RunFixture {
protected:
    SingleGameAchievementConditionStatisticsData& runStats() {
        return profile().achievementManager().singleGameAchievementConditionStatisticsData();
    }
    static bool contains(const std::vector<GameEvent>& events, GameEvent e) {
        return std::find(events.begin(), events.end(), e) != events.end();
    }
    // The listener keeps the address of the fixture's own savedGold, so that member has to outlive
    // any PlayerDead raised while it is registered.
    void watchSavedGoldAtDeath() {
        EventManager::instance().addListener(GameEvent::PlayerDead, Listener::of<&SavedGoldProbe::onDead>(&savedGold));
    }
    // The events that end a run, in the order a run's end raises them, and the
    // gold the save file holds when the results screen is told.
    void watchEndOfRun() {
        watchSavedGoldAtDeath();
        journal.watch<GameEvent::UnlockWeaponItem>();
        journal.watch<GameEvent::AddGameGold>();
        journal.watch<GameEvent::PlayerDead>();
        // Watched so that the two endings can be told apart: a death by damage also updates the
        // health bar, a forced end does not.
        journal.watch<GameEvent::UpdatePlayerHp>();
    }
    // To level 5, where "Reach level 5" unlocks the shoes at the end of the run.
    void reachLevel5(PlayerInfo& run) {
        // The gain of 34 brings one level check of its own: 34 - 4 leaves 30 at level 2. The three
        // further checks take off 7, 10 and 13, ending at level 5 with 0 left.
        raise(GameEvent::GetExp, 4 + 7 + 10 + 13);
        for (int i = 0; i < 3; ++i) run.checkUpgrade();
        // A failed ASSERT in a helper returns from the helper only, so the calling test would
        // carry on at the wrong level.
        ASSERT_EQ(run.level(), 5);
    }

    LevelProbe levelProbe;
    SavedGoldProbe savedGold;
};

// ---- Initialisation

struct StartCase {
    HeroId hero;
    FireManagerType startingWeapon;
};

class PlayerInfoStartTest : public PlayerInfoTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(PlayerInfoStartTest, ANewRunStartsAtFullHealthWithTheHerosWeaponAndShowsZeros) {
    // The watches come before startRun because these events are raised while the run is being set
    // up.
    journal.watch<GameEvent::AddWeapon>();
    journal.watch<GameEvent::UpdateExp>();
    journal.watch<GameEvent::UpdateGold>();
    journal.watch<GameEvent::UpdateKillMonster>();
    PlayerInfo& run = startRun(GetParam().hero);

    EXPECT_EQ(run.hp(), 100);
    EXPECT_EQ(run.maxHp(), 100);
    EXPECT_EQ(run.level(), 1);
    EXPECT_EQ(run.exp(), 0);
    ASSERT_EQ(build().getFireManagerInfos().size(), 1u);
    EXPECT_EQ(build().getFireManagerInfos()[0].type(), GetParam().startingWeapon);
    EXPECT_EQ(build().getFireManagerInfos()[0].level(), 1);
    EXPECT_EQ(journal.events(), (std::vector<GameEvent>{GameEvent::AddWeapon, GameEvent::UpdateExp,
                                                        GameEvent::UpdateGold, GameEvent::UpdateKillMonster}));
    // The first experience event carries a plain integer 0; later ones carry a fill fraction,
    // which is why asInt is right only here.
    for (GameEvent shown : {GameEvent::UpdateExp, GameEvent::UpdateGold, GameEvent::UpdateKillMonster})
        EXPECT_EQ(journal.payloadsOf(shown)[0].asInt(), 0);
    EXPECT_EQ(PlayerInfo::current(), &run);
}

INSTANTIATE_TEST_SUITE_P(Heroes, PlayerInfoStartTest,
                         ::testing::Values(StartCase{HeroId::Hero1, FireManagerType::DamascusKnife},
                                           StartCase{HeroId::Hero2, FireManagerType::MagneticFieldGenerator},
                                           StartCase{HeroId::Hero8, FireManagerType::Type70Bazooka}));

TEST_F(PlayerInfoTest, PermanentHealthTalentsRaiseStartingAndMaximumHealth) {
    // Each talent level adds 10 % to the base of 100. The talent is given before the run starts
    // because starting health is filled to the maximum of that moment and does not follow later
    // increases.
    for (auto [talentLevel, expected] : {std::pair{1, 110}, {2, 120}, {3, 130}}) {
        // Drops the profile state of the previous pass, so that each talent level is tried on a
        // new GameInfo.
        eng::EngineContext::current().releaseService<GameInfo>();
        giveTalent(TalentId::ZuiDaShengMingZhi, talentLevel);
        PlayerInfo& run = startRun();
        EXPECT_EQ(run.hp(), expected) << "talent level " << talentLevel;
        EXPECT_EQ(run.maxHp(), expected) << "talent level " << talentLevel;
    }
}

TEST_F(PlayerInfoTest, AHeroWithoutATableRowLeavesTheRunStateEmpty) {
    eng::LogCapture log;
    PlayerInfo run;
    // A failed init must not leave the object registered as the current run; the dump goes by the
    // current run, so it is null as well.
    EXPECT_FALSE(run.init(MapId::Grassland, HeroId::Hero9, {}));
    EXPECT_FALSE(run.isInitialised());
    EXPECT_EQ(PlayerInfo::current(), nullptr);
    EXPECT_TRUE(log.contains("Hero9"));
    EXPECT_TRUE(runDumpJson().is_null());
    // An end request on an empty state banks nothing and raises nothing.
    journal.watch<GameEvent::PlayerDead>();
    run.forceFinish();
    EXPECT_TRUE(journal.events().empty());
}

// The level override also counts for the hero bonus, while the health override is taken as it
// stands: 50 stays 50 although the maximum ends at 260. The weapon override replaces the hero's
// own weapon instead of adding a second one.
TEST_F(PlayerInfoTest, DebugOverridesReplaceHealthLevelAndStartingWeapon) {
    RunOverrides overrides;
    overrides.hpMax = 200;
    overrides.hp = 50;
    overrides.level = 4;
    overrides.defaultWeapon = FireManagerType::AK47;
    overrides.defaultWeaponLevel = 3;
    PlayerInfo& run = startRun(HeroId::Hero1, overrides);
    EXPECT_EQ(run.baseMaxHp(), 200);
    EXPECT_EQ(run.hp(), 50);
    EXPECT_EQ(run.level(), 4);
    EXPECT_EQ(run.maxHp(), 260); // the level-4 hero bonus of +30 % applies to the new base
    EXPECT_FALSE(build().hasFireManagerByType(FireManagerType::DamascusKnife));
    EXPECT_EQ(build().getFireManagerLevelByType(FireManagerType::AK47), 3);
}

// Health and maximum are overridden separately, so setting hpMax alone starts the run at 100 of
// 300. A caller who wants full health has to set both.
TEST_F(PlayerInfoTest, AMaximumHealthOverrideAloneDoesNotRefillHealth) {
    RunOverrides overrides;
    overrides.hpMax = 300;
    PlayerInfo& run = startRun(HeroId::Hero1, overrides);
    EXPECT_EQ(run.hp(), 100);
    EXPECT_EQ(run.maxHp(), 300);
}

TEST_F(PlayerInfoTest, TheStartLogsItsDiagnosticLines) {
    // The capture has to exist before startRun, as the lines are written during the start. The
    // test matches literal text, so rewording either log message breaks it.
    eng::LogCapture log;
    startRun();
    EXPECT_TRUE(log.contains("_hp100"));
    EXPECT_TRUE(log.contains("添加默认武器"));
}

// ---- Experience and levels

struct BurstCase {
    int32_t burst;
    // The length of this list sets the number of checks: the first entry belongs to the gain
    // itself and each later one to a checkUpgrade call. The exps list must have the same length.
    std::vector<int32_t> levels; // level after the gain, then after each further check
    std::vector<int32_t> exps;   // experience within the level at the same moments
};

class PlayerInfoBurstTest : public PlayerInfoTest, public ::testing::WithParamInterface<BurstCase> {};

// A check takes at most one level, and a requirement met exactly is enough. With a burst of 21 the
// gain leaves 17 at level 2, the next check 10 at level 3, the next 0 at level 4, and the last
// finds 0 of 13 and changes nothing.
TEST_P(PlayerInfoBurstTest, OneBurstGivesOneLevelPerCheckAndKeepsTheSurplus) {
    PlayerInfo& run = startRun();
    journal.watch<GameEvent::UpdatePlayerLevel>();
    raise(GameEvent::GetExp, GetParam().burst);
    // Sampled before any explicit check, so these first entries show the single check that the
    // GetExp event makes by itself.
    std::vector<int32_t> levels{run.level()};
    std::vector<int32_t> exps{run.exp()};
    for (size_t i = 1; i < GetParam().levels.size(); ++i) {
        run.checkUpgrade();
        levels.push_back(run.level());
        exps.push_back(run.exp());
    }
    EXPECT_EQ(levels, GetParam().levels);
    EXPECT_EQ(exps, GetParam().exps);
    const auto raised = journal.payloadsOf(GameEvent::UpdatePlayerLevel);
    ASSERT_EQ(static_cast<int32_t>(raised.size()), run.level() - 1);
    // The payload is the level just reached, so the announcements count up from 2 without a gap or
    // a repeat.
    for (size_t i = 0; i < raised.size(); ++i) EXPECT_EQ(raised[i].asInt(), static_cast<int32_t>(i) + 2);
    // The statistics learn the level only from a level-up. A burst of 3 stays at level 1 and
    // leaves heroLevel at 0, not 1.
    EXPECT_EQ(runStats().heroLevel, run.level() > 1 ? run.level() : 0);
}

// Requirements: 4 (level 1), 7 (level 2), 10 (level 3).
INSTANTIATE_TEST_SUITE_P(Bursts, PlayerInfoBurstTest,
                         ::testing::Values(BurstCase{3, {1, 1}, {3, 3}}, BurstCase{4, {2, 2}, {0, 0}},
                                           BurstCase{15, {2, 3, 3}, {11, 4, 4}},
                                           BurstCase{21, {2, 3, 4, 4}, {17, 10, 0, 0}}));

TEST_F(PlayerInfoTest, TheExperienceBarGetsTheFillOfTheNewLevel) {
    startRun();
    // Watching starts after startRun to keep the integer 0 of the start out of the list, which
    // leaves one fill for each of the three gains.
    journal.watch<GameEvent::UpdateExp>();
    raise(GameEvent::GetExp, 4);  // level 2 with 0 of 7
    raise(GameEvent::GetExp, 15); // 15 of 7: level 3 with 8 of 10
    raise(GameEvent::GetExp, 1);  // 9 of 10
    const auto fills = journal.payloadsOf(GameEvent::UpdateExp);
    ASSERT_EQ(fills.size(), 3u);
    EXPECT_EQ(fills[0].kind(), Payload::Kind::Float);
    EXPECT_FLOAT_EQ(fills[0].asFloat(), 0.0f);
    // The fill is worked out after the level check, against the new level's requirement: 15 - 7 =
    // 8, and 8 of 10 is 0.8. Using the old level would give more than a full bar.
    EXPECT_FLOAT_EQ(fills[1].asFloat(), 0.8f);
    EXPECT_FLOAT_EQ(fills[2].asFloat(), 0.9f);
}

TEST_F(PlayerInfoTest, ALevelIsAnnouncedWithTheSurplusKeptThenRecordedThenTheBarRefreshes) {
    PlayerInfo& run = startRun();
    // The pointer is set before the listener is registered, since the probe reads the run during
    // the event.
    levelProbe.run = &run;
    EventManager::instance().addListener(GameEvent::UpdatePlayerLevel, Listener::of<&LevelProbe::onLevel>(&levelProbe));
    journal.watch<GameEvent::UpdatePlayerLevel>();
    journal.watch<GameEvent::UpdateExp>();
    raise(GameEvent::GetExp, 15);
    // The requirement is taken off before the level is announced; the run's
    // statistics learn the level only after its listeners have run.
    EXPECT_EQ(levelProbe.expAtAnnounce, (std::vector<int32_t>{11}));
    EXPECT_EQ(levelProbe.recordedLevelAtAnnounce, (std::vector<int32_t>{0}));
    EXPECT_EQ(runStats().heroLevel, 2);
    EXPECT_EQ(journal.events(), (std::vector<GameEvent>{GameEvent::UpdatePlayerLevel, GameEvent::UpdateExp}));
}

TEST_F(PlayerInfoTest, LevelsPastTheTableKeepTheLevel100Requirement) {
    RunOverrides overrides;
    overrides.level = 100;
    PlayerInfo& run = startRun(HeroId::Hero1, overrides);
    // Read from the table so that the test holds whatever the value is. One point short at level
    // 101 must not level and the missing point must, which pins the requirement from both sides.
    const int32_t requirement = PlayerExpConfig::getExpInfoByLevel(100);
    raise(GameEvent::GetExp, requirement);
    EXPECT_EQ(run.level(), 101);
    raise(GameEvent::GetExp, requirement - 1);
    EXPECT_EQ(run.level(), 101);
    raise(GameEvent::GetExp, 1);
    EXPECT_EQ(run.level(), 102);
    EXPECT_EQ(run.exp(), 0);
}

// The dead flag skips the level check but not the gain. After 10 and then 1 there are 11 points,
// and the next check takes 4 and leaves 7. That would pay for level 3 too, but one gain brings one
// check.
TEST_F(PlayerInfoTest, ExperienceWhileTheHeroIsReportedDeadIsKeptButDoesNotLevel) {
    PlayerInfo& run = startRun();
    vitals.dead = true;
    raise(GameEvent::GetExp, 10);
    EXPECT_EQ(run.exp(), 10);
    EXPECT_EQ(run.level(), 1);
    vitals.dead = false;
    raise(GameEvent::GetExp, 1);
    EXPECT_EQ(run.level(), 2);
    EXPECT_EQ(run.exp(), 7);
}

TEST_F(PlayerInfoTest, TheHeroBonusGrowsMaximumHealthButNotHealth) {
    PlayerInfo& run = startRun();
    raise(GameEvent::GetExp, 4 + 7 + 10); // to level 4 over three checks
    run.checkUpgrade();
    run.checkUpgrade();
    ASSERT_EQ(run.level(), 4);
    EXPECT_EQ(run.maxHp(), 130);
    // The 29 points pay for levels 4 and 5: the gain's own check takes 13, and the call below
    // takes the remaining 16.
    raise(GameEvent::GetExp, 13 + 16);
    run.checkUpgrade();
    ASSERT_EQ(run.level(), 6);
    // The bonus is 10 % for each level above the first, so level 6 gives 100 + 50. Health stays at
    // 100 because a higher maximum does not heal.
    EXPECT_EQ(run.maxHp(), 150);
    EXPECT_EQ(run.hp(), 100);
}

TEST_F(PlayerInfoTest, MaximumHealthStaysWholeWhenTheBonusesSumToAWholePercentage) {
    // 0.6 (protein powder 3) + 0.3 (talent 3) + 0.2 (hero at level 3): 2.1 x 100
    // reads 209.99998 in float arithmetic; the designed 210 is kept.
    giveTalent(TalentId::ZuiDaShengMingZhi, 3);
    RunOverrides overrides;
    overrides.level = 3;
    PlayerInfo& run = startRun(HeroId::Hero1, overrides);
    holdItem(WeaponItemType::DanBaiFen, 3);
    // A plain conversion of the float product to an integer would cut it down to 209.
    EXPECT_EQ(run.maxHp(), 210);
}

// ---- Gold, kills, healing, damage

TEST_F(PlayerInfoTest, GoldAndKillsAddUpAndAreShown) {
    PlayerInfo& run = startRun();
    journal.watch<GameEvent::UpdateGold>();
    journal.watch<GameEvent::UpdateKillMonster>();
    raise(GameEvent::GetGold, 20);
    raise(GameEvent::GetGold, 7);
    raise(GameEvent::KillMonster, 1);
    raise(GameEvent::KillMonster, 1);
    EXPECT_EQ(run.gold(), 27);
    EXPECT_EQ(run.killMonsterAmount(), 2);
    EXPECT_EQ(runStats().gainGoldAmount, 27);
    // The display events carry the running total, not the gain: the second gold event says 27, not
    // 7.
    EXPECT_EQ(journal.payloadsOf(GameEvent::UpdateGold)[1].asInt(), 27);
    EXPECT_EQ(journal.payloadsOf(GameEvent::UpdateKillMonster)[1].asInt(), 2);
    EXPECT_EQ(profile().gold(), 0); // run gold joins the profile only at the end
}

TEST_F(PlayerInfoTest, HealingStopsAtMaximumAndShowsTheAmountReceived) {
    PlayerInfo& run = startRun();
    journal.watch<GameEvent::UpdatePlayerHp>();
    raise(GameEvent::PlayerSubHp, 10);
    raise(GameEvent::PlayerAddHp, 30);
    EXPECT_EQ(run.hp(), 100);
    // The number shown is the 30 that the event brought, although only 10 of it fitted below the
    // maximum.
    EXPECT_EQ(vitals.shownHeals, (std::vector<int32_t>{30}));
    EXPECT_FLOAT_EQ(journal.payloadsOf(GameEvent::UpdatePlayerHp).back().asFloat(), 1.0f);
    raise(GameEvent::PlayerSubHp, 50);
    raise(GameEvent::PlayerAddHp, 5);
    EXPECT_EQ(run.hp(), 55);
    // The health bar gets a fraction of the maximum: 55 of 100 is 0.55.
    EXPECT_FLOAT_EQ(journal.payloadsOf(GameEvent::UpdatePlayerHp).back().asFloat(), 0.55f);
}

struct ArmourCase {
    int32_t hit;
    int32_t vestLevel;   // FangDanYi: armour 1 per level
    int32_t talentLevel; // HuJia: armour 1 per level
    int32_t expectedHp;
};

class PlayerInfoArmourTest : public PlayerInfoTest, public ::testing::WithParamInterface<ArmourCase> {};

// The loss is the hit minus the armour of vest and talent together, with 0 as its floor. Without
// that floor, a hit of 2 against armour 5 would add 3 health.
TEST_P(PlayerInfoArmourTest, ArmourIsTakenOffEachHitAndNeverHeals) {
    const ArmourCase& c = GetParam();
    // Level 0 in a case means the source is left out, so neither helper is asked for level 0.
    if (c.talentLevel > 0) giveTalent(TalentId::HuJia, c.talentLevel);
    PlayerInfo& run = startRun();
    if (c.vestLevel > 0) holdItem(WeaponItemType::FangDanYi, c.vestLevel);
    raise(GameEvent::PlayerSubHp, c.hit);
    EXPECT_EQ(run.hp(), c.expectedHp);
}

// Covers armour equal to the hit (3 - 3 costs nothing), below it (5 - 3 costs 2), absent, from
// both sources (5 - 1 - 2 costs 2), above the hit, and both sources against a large hit (20 - 2 -
// 3 costs 15).
INSTANTIATE_TEST_SUITE_P(Hits, PlayerInfoArmourTest,
                         ::testing::Values(ArmourCase{3, 3, 0, 100}, ArmourCase{5, 3, 0, 98}, ArmourCase{5, 0, 0, 95},
                                           ArmourCase{5, 1, 2, 98}, ArmourCase{2, 5, 0, 100},
                                           ArmourCase{20, 2, 3, 85}));

// ---- End of run

TEST_F(PlayerInfoTest, DeathBanksTheGoldEvaluatesAchievementsSavesAndRaisesInOrder) {
    PlayerInfo& run = startRun();
    raise(GameEvent::GetGold, 57);
    reachLevel5(run);
    watchEndOfRun();

    // More damage than health is left: the result is exactly 0, not -50.
    raise(GameEvent::PlayerSubHp, 150);

    EXPECT_EQ(run.hp(), 0);
    EXPECT_TRUE(run.isDead());
    // The achievement's unlock comes first, then the banking of the gold, then PlayerDead. The
    // health bar event of the fatal hit comes last, so its listeners run when the run is already
    // over.
    EXPECT_EQ(journal.events(), (std::vector<GameEvent>{GameEvent::UnlockWeaponItem, GameEvent::AddGameGold,
                                                        GameEvent::PlayerDead, GameEvent::UpdatePlayerHp}));
    EXPECT_FLOAT_EQ(journal.payloadsOf(GameEvent::UpdatePlayerHp)[0].asFloat(), 0.0f);
    EXPECT_EQ(profile().gold(), 57);
    EXPECT_EQ(savedGold.goldAtDead, 57); // saved before the results screen is told
    EXPECT_TRUE(profile().unlockManager().weaponItemIsUnlock(WeaponItemType::PaoXie));

    // Loaded from disk once more to show that the achievement reached the file and not just the
    // profile in memory.
    const auto saved = JsonFileManager::load();
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->gold, 57);
    EXPECT_NE(std::find(saved->unlockAchievementList.begin(), saved->unlockAchievementList.end(),
                        AchievementID::HeroArriveLevel1),
              saved->unlockAchievementList.end());
}

TEST_F(PlayerInfoTest, AfterDeathNothingChangesTheRunAnyMore) {
    PlayerInfo& run = startRun();
    raise(GameEvent::GetGold, 10);
    vitals.dead = true; // the health component already reports death
    raise(GameEvent::GetExp, 50);
    raise(GameEvent::PlayerSubHp, 100); // exactly to 0
    ASSERT_EQ(run.hp(), 0);
    // Watched only from here on, after the real death, so that any PlayerDead in the journal would
    // be a second one.
    journal.watch<GameEvent::PlayerDead>();
    raise(GameEvent::PlayerSubHp, 5);
    raise(GameEvent::PlayerAddHp, 30);
    raise(GameEvent::GetGold, 99);
    raise(GameEvent::GetExp, 50);
    run.checkUpgrade(); // the level-up screen's delayed check finds 50 but must not level
    EXPECT_EQ(run.hp(), 0);
    EXPECT_EQ(run.gold(), 10);
    EXPECT_EQ(run.level(), 1);
    // These are the 50 points gained before health reached 0. Had the second gain been accepted,
    // there would be 100.
    EXPECT_EQ(run.exp(), 50);
    run.forceFinish(); // leaving after death must not bank the gold twice
    run.finish();
    EXPECT_TRUE(journal.events().empty());
    EXPECT_EQ(profile().gold(), 10);
}

TEST_F(PlayerInfoTest, ForceFinishBanksTheGoldOnceAndRaisesPlayerDeadWithHealthUnchanged) {
    PlayerInfo& run = startRun();
    raise(GameEvent::GetGold, 57);
    raise(GameEvent::PlayerSubHp, 30);
    reachLevel5(run);
    // Watching starts after the 30 damage, whose own UpdatePlayerHp would otherwise stand in the
    // list. None may follow, because a forced end leaves health alone.
    watchEndOfRun();

    run.forceFinish();
    // The second call must do nothing: a repeat would double the 57 gold and the three events.
    run.forceFinish();

    EXPECT_EQ(run.hp(), 70);
    EXPECT_TRUE(run.runEnded());
    EXPECT_EQ(journal.events(),
              (std::vector<GameEvent>{GameEvent::UnlockWeaponItem, GameEvent::AddGameGold, GameEvent::PlayerDead}));
    EXPECT_EQ(profile().gold(), 57);
    EXPECT_EQ(savedGold.goldAtDead, 57);
    EXPECT_TRUE(profile().unlockManager().weaponItemIsUnlock(WeaponItemType::PaoXie));
    ASSERT_TRUE(JsonFileManager::load().has_value());
    EXPECT_EQ(JsonFileManager::load()->gold, 57);
    // A forced end closes the run as a death does, so later gold is ignored even though health is
    // still 70.
    raise(GameEvent::GetGold, 5);
    EXPECT_EQ(run.gold(), 57);
}

TEST_F(PlayerInfoTest, DestroyingTheRunStateTakesItsListenersAndTheCurrentRunAway) {
    startRun();
    // Destroys the run while the event manager lives on, so the destructor has to remove the
    // listeners and clear the current run.
    player.reset();
    EXPECT_EQ(PlayerInfo::current(), nullptr);
    EXPECT_TRUE(runDumpJson().is_null());
    // Raising the run's events now reaches nobody (and must not touch freed memory).
    raise(GameEvent::GetExp, 5);
    raise(GameEvent::PlayerSubHp, 500);
    EXPECT_EQ(profile().gold(), 0);
}

// ---- Payloads

// Listeners read each event's payload as the one type the event catalogue
// fixes; a float where an integer belongs reads as 0 in a release build.
TEST_F(PlayerInfoTest, EveryEventOfTheRunCarriesItsCataloguedPayloadType) {
    using Check = bool (*)(const Payload&);
    // UpdateExp is left out because its payload has no single type; the end of the test checks it
    // apart.
    const std::vector<std::pair<GameEvent, Check>> catalogue{
        {GameEvent::AddWeapon, [](const Payload& p) { return p.holds<FireManagerType>(); }},
        {GameEvent::AddWeaponItem, [](const Payload& p) { return p.holds<WeaponItemType>(); }},
        {GameEvent::AddBook, [](const Payload& p) { return p.holds<BookId>(); }},
        {GameEvent::UpdateGold, [](const Payload& p) { return p.kind() == Payload::Kind::Int; }},
        {GameEvent::UpdateKillMonster, [](const Payload& p) { return p.kind() == Payload::Kind::Int; }},
        {GameEvent::UpdatePlayerLevel, [](const Payload& p) { return p.kind() == Payload::Kind::Int; }},
        {GameEvent::UpdatePlayerHp, [](const Payload& p) { return p.kind() == Payload::Kind::Float; }},
        {GameEvent::PlayerDead, [](const Payload& p) { return p.isNone(); }},
    };
    // The watches stand before startRun because the starting weapon and the first zeros are raised
    // there.
    journal.watch<GameEvent::AddWeapon>();
    journal.watch<GameEvent::AddWeaponItem>();
    journal.watch<GameEvent::AddBook>();
    journal.watch<GameEvent::UpdateExp>();
    journal.watch<GameEvent::UpdateGold>();
    journal.watch<GameEvent::UpdateKillMonster>();
    journal.watch<GameEvent::UpdatePlayerLevel>();
    journal.watch<GameEvent::UpdatePlayerHp>();
    journal.watch<GameEvent::PlayerDead>();

    startRun();
    // Exactly the first requirement, so this one gain also produces an UpdatePlayerLevel.
    raise(GameEvent::GetExp, 4);
    raise(GameEvent::GetGold, 5);
    raise(GameEvent::KillMonster, 1);
    raise(GameEvent::PlayerAddHp, 1);
    build().addWeaponItemByType(WeaponItemType::DanYaoBao);
    // Ends the run and so brings PlayerDead. It has to come last, because a run that has ended
    // ignores further events.
    raise(GameEvent::PlayerSubHp, 500);

    for (const auto& [event, check] : catalogue) {
        const auto payloads = journal.payloadsOf(event);
        // Without this check, an event that was never raised would pass, as the loop below would
        // have nothing to test.
        EXPECT_FALSE(payloads.empty()) << "event " << static_cast<int>(event);
        for (const Payload& p : payloads) EXPECT_TRUE(check(p)) << "event " << static_cast<int>(event);
    }
    // The experience bar gets the whole experience at the start, then fill fractions.
    const auto exp = journal.payloadsOf(GameEvent::UpdateExp);
    // One event from the start and one from the single gain of 4.
    ASSERT_EQ(exp.size(), 2u);
    EXPECT_EQ(exp[0].kind(), Payload::Kind::Int);
    EXPECT_EQ(exp[1].kind(), Payload::Kind::Float);
}

// ---- State dump

TEST_F(PlayerInfoTest, TheDumpShowsTheCurrentRun) {
    EXPECT_TRUE(runDumpJson().is_null());
    PlayerInfo& run = startRun();
    holdWeapon(FireManagerType::DamascusKnife, 8);
    // The knife is already at level 8, so gaining it again sets superWeapon and leaves the level
    // at 8, as the dump below shows.
    build().addFireManagerByType(FireManagerType::DamascusKnife); // evolves
    holdItem(WeaponItemType::DanYaoBao, 2);
    // 5 points pay the 4 of level 1 and leave 1, hence level 2 and exp 1 in the dump.
    raise(GameEvent::GetExp, 5);
    raise(GameEvent::GetGold, 12);
    raise(GameEvent::KillMonster, 1);
    raise(GameEvent::PlayerSubHp, 9);

    const nlohmann::json dump = runDumpJson();
    EXPECT_EQ(dump["hero"], "Hero1");
    EXPECT_EQ(dump["map"], "Grassland");
    EXPECT_EQ(dump["level"], 2);
    EXPECT_EQ(dump["exp"], 1);
    EXPECT_EQ(dump["hp"], 91);
    EXPECT_EQ(dump["maxHp"], run.maxHp());
    EXPECT_EQ(dump["gold"], 12);
    EXPECT_EQ(dump["kills"], 1);
    // The whole array is compared, so an extra entry or an extra field in a weapon fails too.
    EXPECT_EQ(dump["weapons"], nlohmann::json::parse(R"([{"type":"DamascusKnife","level":8,"superWeapon":true}])"));
    EXPECT_EQ(dump["items"], nlohmann::json::parse(R"([{"type":"DanYaoBao","level":2}])"));
    EXPECT_FLOAT_EQ(dump["stats"]["damagePercentIncrease"].get<float>(), 0.2f);
    // This is the hero's own bonus at level 2; the held item adds only to damage.
    EXPECT_FLOAT_EQ(dump["stats"]["hpPercentIncrease"].get<float>(), 0.1f);
    // Pins the set of stats: adding one to the dump or dropping one means changing this number.
    EXPECT_EQ(dump["stats"].size(), 20u);
}

// Counts go out as whole numbers (a script compares them with ==), and the
// doomsday item shows both its flag and its values.
TEST_F(PlayerInfoTest, TheDumpsStatsKeepCountsWholeAndShowTheDoomsdayItem) {
    startRun();
    holdItem(WeaponItemType::WuFengGangGuan, 2);
    holdItem(WeaponItemType::ShenShangXianSu, 2);
    holdItem(WeaponItemType::MoRi, 1);
    const nlohmann::json stats = runDumpJson()["stats"];
    EXPECT_EQ(stats["fireManagerFireAmountIncrease"], nlohmann::json(2));
    // The comparison above cannot tell 2 from 2.0, since the JSON library treats equal numbers of
    // different types as equal. The type therefore needs its own check.
    EXPECT_TRUE(stats["fireManagerFireAmountIncrease"].is_number_integer());
    EXPECT_EQ(stats["resurrectionAmount"], nlohmann::json(2));
    EXPECT_TRUE(stats["resurrectionAmount"].is_number_integer());
    // Armour is a fractional quantity and stays a float even here, where no armour item is held.
    EXPECT_TRUE(stats["def"].is_number_float());
    EXPECT_EQ(stats["doomsday"], true);
    EXPECT_NEAR(stats["doomsMoveSpeed"].get<float>(), 0.1f, 1e-6f);
    EXPECT_NEAR(stats["doomsHpPercentIncrease"].get<float>(), 0.1f, 1e-6f);
}

} // namespace
} // namespace cf::runtest

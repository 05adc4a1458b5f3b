/*
 * Checks how statistics become achievements and how achievements become unlocks. A test fills the
 * statistics of a run, or the lifetime totals, and asks for one evaluation; what was newly met is
 * then in a temporary list and also in the lasting one. Meeting an achievement raises an unlock
 * event on the bus, through which the unlock lists of the profile grow. The evaluation itself does
 * not save, so tests that look across a restart have to cause a save first.
 */
#include "profile/AchievementManager.h"
#include "engine/core/Log.h"
#include "game/profile/ProfileTestSupport.h"
#include "profile/UnlockManager.h"

#include <functional>

namespace cf {
namespace {

using profiletest::ProfileTest;
using profiletest::Tap;

// The accessors ask for the profile again on each call instead of keeping a reference, so they
// still reach the right object after the profile has been thrown away and created anew.
class AchievementManagerTest : public ProfileTest {
protected:
    AchievementManager& achievements() { return profile().achievementManager(); }
    SingleGameAchievementConditionStatisticsData& run() {
        return achievements().singleGameAchievementConditionStatisticsData();
    }
    TotalGameAchievementAccumulateStatisticsData& lifetime() {
        return achievements().totalGameAchievementAccumulateStatisticsData();
    }
    // What the run controller does when a run is created.
    void startRun(HeroId hero, MapId map = MapId::Grassland) {
        // The reset has to come first: it clears the hero and the level, and would wipe them if
        // they were set before it.
        achievements().resetSingleGameAchievementConditionStatisticsData();
        run().setMapId(map);
        run().setHeroId(hero);
        run().setHeroLevel(1);
    }
    // Which achievements one evaluation meets (in a fresh profile), for a run
    // described by `feed`.
    template <class Feed>
    std::vector<AchievementID> metBy(HeroId hero, Feed feed) {
        // Starts from a new profile because a met achievement is not tested again; otherwise one
        // case would hide the result of a later one.
        forgetProcessState();
        startRun(hero);
        feed(run());
        achievements().checkUnlockAchievement();
        // Returned by value, so the result does not depend on the profile that the next call
        // discards.
        return achievements().tmpUnlockAchievementList();
    }
};

TEST_F(AchievementManagerTest, OneEvaluationMeetsEveryConditionInTableOrderAndRaisesItsUnlocksAtOnce) {
    std::vector<std::string> journal;
    // Creates the profile before the log is captured, so that anything logged while it loads stays
    // out of the exact comparison at the end.
    profile();
    Tap<GameEvent::UnlockWeapon> weapon{&journal, "UnlockWeapon"};
    Tap<GameEvent::UnlockWeaponItem> item{&journal, "UnlockWeaponItem"};
    Tap<GameEvent::UnlockHero> hero{&journal, "UnlockHero"};
    weapon.attach();
    item.attach();
    hero.attach();
    eng::LogCapture log;

    startRun(HeroId::Hero1);
    // Level 20 with Hero1 meets the three level achievements, and five minutes meet two survival
    // ones. SurvivalTime3 is absent because it needs Hero2, as the table in the next test shows.
    run().setHeroLevel(20);
    run().setSurvivalTime(5);
    achievements().checkUnlockAchievement();

    const std::vector<AchievementID> met = {AchievementID::HeroArriveLevel1, AchievementID::HeroArriveLevel2,
                                            AchievementID::HeroArriveLevel3, AchievementID::SurvivalTime1,
                                            AchievementID::SurvivalTime2};
    EXPECT_EQ(achievements().tmpUnlockAchievementList(), met);
    EXPECT_EQ(achievements().unlockAchievementList(), met);
    // The five unlocks come in the order of the five achievements, not grouped by kind: the hero
    // arrives between weapon items. The number after each colon is the id carried by the event.
    EXPECT_EQ(journal, (std::vector<std::string>{"UnlockWeaponItem:10", "UnlockWeaponItem:13", "UnlockHero:2",
                                                 "UnlockWeaponItem:3", "UnlockWeapon:9"}));
    const UnlockManager& unlocks = profile().unlockManager();
    // DanYaoBao is owned from the start; the other three were added in the order their events were
    // raised.
    EXPECT_EQ(unlocks.getUnlockWeaponItemList(),
              (std::vector<WeaponItemType>{WeaponItemType::DanYaoBao, WeaponItemType::PaoXie, WeaponItemType::YaLing,
                                           WeaponItemType::DanBaiFen}));
    EXPECT_EQ(unlocks.getUnlockHeroList(), (std::vector<HeroId>{HeroId::Hero1, HeroId::Hero2}));
    EXPECT_EQ(unlocks.getUnlockFireManagerList().back(), FireManagerType::HandGrenade);
    // Byte for byte, and nothing else: the evaluation saves nothing.
    EXPECT_EQ(log.lines(),
              (std::vector<std::string>{
                  "AchievementManager: 重置单次游戏统计数据", "AchievementManager: 解锁了成就 HeroArriveLevel1",
                  "AchievementManager: 解锁了成就 HeroArriveLevel2", "AchievementManager: 解锁了成就 HeroArriveLevel3",
                  "AchievementManager: 解锁了成就 SurvivalTime1", "AchievementManager: 解锁了成就 SurvivalTime2"}));
}

TEST_F(AchievementManagerTest, EachConditionIsMetAtItsThresholdAndNotBelow) {
    using Run = SingleGameAchievementConditionStatisticsData;
    // One row is one run: the hero, the statistics fed to it and the exact list expected, so an
    // extra achievement fails a row just as a missing one does.
    struct Case {
        const char* what;
        HeroId hero;
        std::function<void(Run&)> feed;
        std::vector<AchievementID> met;
    };
    // Most limits are tried from both sides, for example 999 and 1000 gold. Survival time is
    // counted in whole minutes, which is why the first row feeds nothing at all.
    const std::vector<Case> cases = {
        {"59.9 s is minute 0", HeroId::Hero1, [](Run&) {}, {}},
        {"one minute", HeroId::Hero1, [](Run& r) { r.setSurvivalTime(1); }, {AchievementID::SurvivalTime1}},
        {"level 4", HeroId::Hero3, [](Run& r) { r.setHeroLevel(4); }, {}},
        {"level 20 with another hero",
         HeroId::Hero3,
         [](Run& r) { r.setHeroLevel(20); },
         {AchievementID::HeroArriveLevel1, AchievementID::HeroArriveLevel2}},
        {"five minutes with Hero2",
         HeroId::Hero2,
         [](Run& r) { r.setSurvivalTime(5); },
         {AchievementID::SurvivalTime1, AchievementID::SurvivalTime3}},
        {"magnet at 4, AK at 3",
         HeroId::Hero1,
         [](Run& r) {
             // Two weapons at levels 4 and 3 stay below the 8 of the next row, so WeaponUpgrade4
             // must not be met here.
             r.addAchievementWeaponCondition(FireManagerType::MagneticFieldGenerator, 4);
             r.addAchievementWeaponCondition(FireManagerType::AK47, 3);
         },
         {AchievementID::WeaponUpgrade1}},
        {"any weapon at 8",
         HeroId::Hero1,
         [](Run& r) {
             // The same weapon is reported twice, as happens on an upgrade, and the later level 8
             // is the one that counts.
             r.addAchievementWeaponCondition(FireManagerType::TeslaCoil, 2);
             r.addAchievementWeaponCondition(FireManagerType::TeslaCoil, 8);
         },
         {AchievementID::WeaponUpgrade4}},
        {"six different weapons and items",
         HeroId::Hero1,
         [](Run& r) {
             // Casts the numbers 1 to 6 to get six different kinds of each. Level 1 is enough,
             // since the number of kinds is what matters. Weapons are fed first, yet the item
             // achievement is expected first, because the results follow the table and not the
             // feeding order.
             for (int i = 1; i <= 6; ++i) {
                 r.addAchievementWeaponCondition(static_cast<FireManagerType>(i), 1);
                 r.addAchievementWeaponItemCondition(static_cast<WeaponItemType>(i), 1);
             }
         },
         {AchievementID::OwnMaxWeaponItem1, AchievementID::OwnMaxWeapon1}},
        {"five different items",
         HeroId::Hero1,
         [](Run& r) {
             // Five kinds are one short of six, and their higher level 2 does not make up for it.
             for (int i = 1; i <= 5; ++i) r.addAchievementWeaponItemCondition(static_cast<WeaponItemType>(i), 2);
         },
         {}},
        {"999 gold", HeroId::Hero1, [](Run& r) { r.addGainGoldAmount(999); }, {}},
        {"1000 gold",
         HeroId::Hero1,
         [](Run& r) {
             // Gains add up over calls: 999 + 1 reaches the limit of 1000, although neither amount
             // does so alone.
             r.addGainGoldAmount(999);
             r.addGainGoldAmount(1);
         },
         {AchievementID::GainGold1}},
        {"a trefoil picked up",
         HeroId::Hero1,
         [](Run& r) { r.addMapPickItemID(MapPickItemID::SanYeCao); },
         {AchievementID::OwnDropItem1}},
        {"a gold coin is not a trefoil", HeroId::Hero1, [](Run& r) { r.addMapPickItemID(MapPickItemID::JinBi); }, {}},
    };
    for (const Case& c : cases) {
        // Names the row in any failure message, since the comparison below is the same line for
        // each row.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(metBy(c.hero, c.feed), c.met);
    }
}

TEST_F(AchievementManagerTest, LifetimeFirepitsAndKillsCountAcrossRunsAndProcesses) {
    // Has to be written before the profile is first used, because the save is read once per
    // process. Both totals start one below their limits of 20 and 3000.
    writeSave(R"({"destroyCandlestickAmount": 19, "killMonsterAmount": 2999})");
    startRun(HeroId::Hero1);
    // The run alone is told about the firepit, yet the lifetime total must go from 19 to 20. A
    // kill is reported to both sides, and the run's report must not count again for the lifetime:
    // the total ends at 3000, not 3001.
    run().addDestroyCandlestickAmount();
    lifetime().addKillMonster(MonsterId::Monster3);
    run().addKillMonster(MonsterId::Monster3);
    achievements().checkUnlockAchievement();
    EXPECT_EQ(achievements().tmpUnlockAchievementList(),
              (std::vector<AchievementID>{AchievementID::KillMonster1, AchievementID::DestroyCandlestick1}));
    EXPECT_EQ(lifetime().destroyCandlestickAmount, 20);
    EXPECT_EQ(lifetime().getKillMonsterAmount(), 3000);
    // The 2999 kills from the save have no kind attached, so the count for Monster3 holds just the
    // new one.
    EXPECT_EQ(lifetime().getKillMonsterAmountById(MonsterId::Monster3), 1);
    EXPECT_TRUE(profile().unlockManager().weaponIsUnlock(FireManagerType::LightningRod));
    EXPECT_TRUE(profile().unlockManager().weaponIsUnlock(FireManagerType::Type70Bazooka));

    // Adding no gold still writes the save, and nothing before this point has written the new
    // totals.
    profile().addGold(0); // the run's end saves
    // From here on the test reads through next, the profile loaded from the file.
    GameInfo& next = restart();
    EXPECT_EQ(next.achievementManager().totalGameAchievementAccumulateStatisticsData().destroyCandlestickAmount, 20);
    EXPECT_EQ(next.achievementManager().totalGameAchievementAccumulateStatisticsData().getKillMonsterAmount(), 3000);
    EXPECT_EQ(next.achievementManager().totalGameAchievementAccumulateStatisticsData().getKillMonsterAmountById(
                  MonsterId::Monster3),
              0)
        << "kills by kind are not stored";
}

TEST_F(AchievementManagerTest, AMetAchievementIsNotTestedAgain) {
    startRun(HeroId::Hero1);
    run().setSurvivalTime(1);
    achievements().checkUnlockAchievement();
    ASSERT_EQ(achievements().tmpUnlockAchievementList(), std::vector<AchievementID>{AchievementID::SurvivalTime1});
    startRun(HeroId::Hero1);
    // Two minutes would meet SurvivalTime1 again but lie below the five that the other survival
    // achievements need. The empty list therefore shows that the known achievement was skipped and
    // that each evaluation clears the previous results.
    run().setSurvivalTime(2);
    achievements().checkUnlockAchievement();
    EXPECT_TRUE(achievements().tmpUnlockAchievementList().empty());
    EXPECT_EQ(achievements().unlockAchievementList(), std::vector<AchievementID>{AchievementID::SurvivalTime1});
}

TEST_F(AchievementManagerTest, TheUnlockAchievementEventAddsOnceButLogsEveryTime) {
    std::vector<std::string> journal;
    profile();
    Tap<GameEvent::UnlockHero> hero{&journal, "UnlockHero"};
    hero.attach();
    eng::LogCapture log;
    // Adds the achievement directly, with no statistics involved. The repeat is still logged, but
    // it neither grows the list nor raises UnlockHero a second time.
    EventManager::instance().triggerEvent(GameEvent::UnlockAchievement, AchievementID::HeroArriveLevel3);
    EventManager::instance().triggerEvent(GameEvent::UnlockAchievement, AchievementID::HeroArriveLevel3);
    EXPECT_EQ(achievements().unlockAchievementList(), std::vector<AchievementID>{AchievementID::HeroArriveLevel3});
    EXPECT_EQ(journal, std::vector<std::string>{"UnlockHero:2"});
    EXPECT_EQ(log.count("解锁了成就 HeroArriveLevel3"), 2u);
    EXPECT_TRUE(achievements().alreadyUnlock(AchievementID::HeroArriveLevel3));
}

TEST_F(AchievementManagerTest, ResettingTheRunClearsEverythingButTheMap) {
    eng::LogCapture log;
    startRun(HeroId::Hero2, MapId::Library);
    run().setHeroLevel(7);
    run().setSurvivalTime(3);
    // Two kills of one kind and one of another: the total is 3, while the list has two entries,
    // the first with amount 2.
    run().addKillMonster(MonsterId::Boss1);
    run().addKillMonster(MonsterId::Boss1);
    run().addKillMonster(MonsterId::Monster1);
    run().addDestroyCandlestickAmount();
    run().addAchievementWeaponCondition(FireManagerType::AK47, 3);
    run().addAchievementWeaponItemCondition(WeaponItemType::PaoXie, 2);
    // A second report of the same item replaces its level, so 4 is expected and not 2 + 4 = 6.
    run().addAchievementWeaponItemCondition(WeaponItemType::PaoXie, 4);
    run().addGainGoldAmount(30);
    run().addMapPickItemID(MapPickItemID::JiTui);
    // A pick-up is remembered once per kind, so the repeat leaves the list at one entry.
    run().addMapPickItemID(MapPickItemID::JiTui);

    EXPECT_EQ(run().killMonsterAmount, 3);
    ASSERT_EQ(run().achievementKillMonsterConditionList.size(), 2u);
    EXPECT_EQ(run().achievementKillMonsterConditionList[0].amount, 2);
    EXPECT_EQ(run().getWeaponItemLevelByType(WeaponItemType::PaoXie), 4);
    EXPECT_EQ(run().getWeaponItemMaxLevel(), 4);
    // A weapon that was not reported has level 0, so asking for it is allowed.
    EXPECT_EQ(run().getWeaponLevelByType(FireManagerType::M1911), 0);
    EXPECT_EQ(run().mapPickItemIDList.size(), 1u);

    achievements().resetSingleGameAchievementConditionStatisticsData();
    EXPECT_TRUE(log.contains("重置单次游戏统计数据"));
    const SingleGameAchievementConditionStatisticsData& r = run();
    EXPECT_EQ(r.heroId, HeroId::Non);
    EXPECT_EQ(r.mapId, MapId::Library);
    // Adding the counters checks them in one line; as none of them goes below zero, a sum of 0
    // means each is 0. This includes the level, which startRun and not the reset puts at 1.
    EXPECT_EQ(r.heroLevel + r.survivalTime + r.killMonsterAmount + r.destroyCandlestickAmount + r.gainGoldAmount, 0);
    EXPECT_TRUE(r.achievementKillMonsterConditionList.empty());
    EXPECT_TRUE(r.achievementWeaponConditionList.empty());
    EXPECT_TRUE(r.achievementWeaponItemConditionList.empty());
    EXPECT_TRUE(r.mapPickItemIDList.empty());
    EXPECT_EQ(r.getWeaponMaxLevel(), 0);
}

} // namespace
} // namespace cf

/*
 * Checks how PropertyManager, the build of a run, adds up bonuses from held items, bought talents
 * and the hero, and how gaining weapons and items changes it. A test starts a run, puts items or
 * talents in place through the fixture's helpers and reads the totals from build(). Totals are
 * kept between reads, so several tests read, change something and read again to catch a stale
 * value. The gaining tests also follow each change outwards, to the events in the journal, the
 * run's achievement statistics and the book pages in the profile.
 */
#include "game/run/RunFixture.h"

#include "profile/AchievementManager.h"
#include "profile/BookManager.h"

namespace cf::runtest {
namespace {

class PropertyManagerTest : public RunFixture {
protected:
    SingleGameAchievementConditionStatisticsData& runStats() {
        return profile().achievementManager().singleGameAchievementConditionStatisticsData();
    }
};

// ---- Totals

TEST_F(PropertyManagerTest, WithoutItemsOrTalentsOnlyTheHerosOwnBonusCounts) {
    using Total = float (PropertyManager::*)() const;
    // Two heroes are needed to tell a hero's bonus from a wrong default: at level 1 the only total
    // that is not zero is Hero2's one extra projectile.
    for (HeroId hero : {HeroId::Hero1, HeroId::Hero2}) {
        startRun(hero);
        for (Total total :
             {&PropertyManager::hpPercentIncrease, &PropertyManager::def, &PropertyManager::damagePercentIncrease,
              &PropertyManager::recoverAmount, &PropertyManager::fireManagerCDPercentReduce,
              &PropertyManager::attackRangePercentIncrease, &PropertyManager::bulletMoveSpeedPercentIncrease,
              &PropertyManager::skillDurationPercentIncrease, &PropertyManager::moveSpeedPercentIncrease,
              &PropertyManager::pickRangePercentIncrease, &PropertyManager::luckPercent,
              &PropertyManager::expPercentIncrease, &PropertyManager::goldPercentIncrease,
              &PropertyManager::doomsMoveSpeed, &PropertyManager::doomsGenMonsterDurationReducePercent,
              &PropertyManager::doomsGenMonsterAmountIncreasePercent, &PropertyManager::doomsHpPercentIncrease})
            EXPECT_EQ((build().*total)(), 0.0f);
        EXPECT_EQ(build().resurrectionAmount(), 0);
        EXPECT_FALSE(build().doomsday());
        EXPECT_EQ(build().fireManagerFireAmountIncrease(), hero == HeroId::Hero2 ? 1 : 0);
    }
}

struct TotalCase {
    const char* name;
    WeaponItemType item;
    int32_t itemLevel;
    TalentId talent;
    int32_t talentLevel;
    float (*read)(const PropertyManager&);
    // The two values are the separate shares of item and talent; the test adds them itself for the
    // second read.
    float itemValue;
    float talentValue;
};

// GoogleTest finds this overload by the argument's namespace and prints the case's name; without
// it a failure would show the raw bytes of the struct.
void PrintTo(const TotalCase& c, std::ostream* os) { *os << c.name; }

class PropertyTotalTest : public RunFixture, public ::testing::WithParamInterface<TotalCase> {};

// Items, then talents, then both: a total that ignores a source, or counts
// one twice, fails one of the three.
TEST_P(PropertyTotalTest, SumsTheHeldItemAndTheTalent) {
    const TotalCase& c = GetParam();
    startRun();
    holdItem(c.item, c.itemLevel);
    EXPECT_NEAR(c.read(build()), c.itemValue, 1e-5f) << "item only";
    // Given after the first read, with the run already going, so the second read also shows that a
    // talent gained later is not missed.
    giveTalent(c.talent, c.talentLevel);
    EXPECT_NEAR(c.read(build()), c.itemValue + c.talentValue, 1e-5f) << "item and talent";
}

// Turns a getter into a plain function that fits TotalCase::read. The getter is a template
// argument, so nothing has to be captured, and the cast lets whole-number totals share the table
// with the float ones.
template <auto Total>
float readTotal(const PropertyManager& pm) {
    return static_cast<float>((pm.*Total)());
}

using PM = PropertyManager;
using WIT = WeaponItemType;
using TID = TalentId;

// Each row pairs the item and the talent that feed the same total, mostly at different levels, so
// that mixing up the two sources shows. The name becomes part of the test's name and has to be
// unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Totals, PropertyTotalTest,
    ::testing::Values(TotalCase{"Health", WIT::DanBaiFen, 2, TID::ZuiDaShengMingZhi, 1,
                                readTotal<&PM::hpPercentIncrease>, 0.4f, 0.1f},
                      TotalCase{"Armour", WIT::FangDanYi, 3, TID::HuJia, 2, readTotal<&PM::def>, 3.0f, 2.0f},
                      TotalCase{"Damage", WIT::DanYaoBao, 2, TID::LiLiang, 2, readTotal<&PM::damagePercentIncrease>,
                                0.2f, 0.1f},
                      TotalCase{"Recovery", WIT::GuanTou, 1, TID::ZiYu, 3, readTotal<&PM::recoverAmount>, 0.2f, 0.3f},
                      TotalCase{"Cooldown", WIT::LuoSi, 2, TID::LengQue, 1, readTotal<&PM::fireManagerCDPercentReduce>,
                                0.16f, 0.025f},
                      TotalCase{"Area", WIT::FangDaJing, 1, TID::GongJiFanWei, 2,
                                readTotal<&PM::attackRangePercentIncrease>, 0.1f, 0.1f},
                      TotalCase{"ProjectileSpeed", WIT::HeiHuoYao, 3, TID::DanSu, 1,
                                readTotal<&PM::bulletMoveSpeedPercentIncrease>, 0.3f, 0.1f},
                      TotalCase{"Duration", WIT::DianChi, 1, TID::ChiXuShiJian, 2,
                                readTotal<&PM::skillDurationPercentIncrease>, 0.1f, 0.3f},
                      TotalCase{"Projectiles", WIT::WuFengGangGuan, 2, TID::ShuLiang, 1,
                                readTotal<&PM::fireManagerFireAmountIncrease>, 2.0f, 1.0f},
                      TotalCase{"MoveSpeed", WIT::PaoXie, 2, TID::YiDongSuDu, 1,
                                readTotal<&PM::moveSpeedPercentIncrease>, 0.2f, 0.05f},
                      TotalCase{"PickRange", WIT::SaoBa, 1, TID::ShiQuFanWei, 2,
                                readTotal<&PM::pickRangePercentIncrease>, 1.25f, 0.5625f},
                      TotalCase{"Luck", WIT::SiYeCao, 2, TID::XingYunZhi, 1, readTotal<&PM::luckPercent>, 0.2f, 0.1f},
                      TotalCase{"Experience", WIT::YaLing, 1, TID::JingYanZhiHuoQuLiang, 2,
                                readTotal<&PM::expPercentIncrease>, 0.08f, 0.06f},
                      TotalCase{"Gold", WIT::JinKuYaoShi, 3, TID::JinBiHuoQuLiang, 1,
                                readTotal<&PM::goldPercentIncrease>, 0.3f, 0.1f}),
    [](const auto& info) { return std::string(info.param.name); });

// Two item levels give 0.2 and two talent levels 0.1. One more item level brings 0.3 + 0.1 = 0.4,
// with no call to refresh anything in between.
TEST_F(PropertyManagerTest, ItemBonusesTakeEffectAtTheNextReadAsTheItemLevels) {
    startRun();
    holdItem(WeaponItemType::DanYaoBao, 2);
    giveTalent(TalentId::LiLiang, 2);
    EXPECT_FLOAT_EQ(build().damagePercentIncrease(), 0.3f);
    build().addWeaponItemByType(WeaponItemType::DanYaoBao);
    EXPECT_FLOAT_EQ(build().damagePercentIncrease(), 0.4f);
}

// Totals are kept between reads: each way the items or talents change after
// a read must show at the next read.
struct ChangeCase {
    const char* name;
    // Receives the run's build, but the profile cases ignore it and go through GameInfo, since a
    // total also depends on state outside the build.
    void (*change)(PropertyManager&);
    float damage; // damagePercentIncrease after the change
};

void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }

class PropertyChangeTest : public RunFixture, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(PropertyChangeTest, ATotalReadBeforeAChangeFollowsIt) {
    startRun();
    holdItem(WeaponItemType::DanYaoBao, 2);
    giveTalent(TalentId::LiLiang, 2);
    // This read is needed for more than its value: it makes the manager work out and keep the
    // total. Without it, the read after the change would be the first one and could not be stale.
    ASSERT_FLOAT_EQ(build().damagePercentIncrease(), 0.3f);
    GetParam().change(build());
    EXPECT_NEAR(build().damagePercentIncrease(), GetParam().damage, 1e-5f);
}

// From 0.2 (item) + 0.1 (talent): a third item level gives 0.4, whether gained through the manager
// or set directly on the held record. A third talent level gives 0.35. Clearing the talents or
// resetting the profile leaves the item's 0.2, because items belong to the run.
INSTANTIATE_TEST_SUITE_P(
    Changes, PropertyChangeTest,
    ::testing::Values(
        ChangeCase{"ItemLevelled", [](PropertyManager& pm) { pm.addWeaponItemByType(WeaponItemType::DanYaoBao); },
                   0.4f},
        ChangeCase{"HeldRecordLevelled",
                   [](PropertyManager& pm) { pm.getWeaponItemByType(WeaponItemType::DanYaoBao)->addLevel(); }, 0.4f},
        ChangeCase{"TalentBought",
                   [](PropertyManager&) {
                       // Gold first, because buy has to succeed. The ASSERT below compiles only in
                       // a function that returns void, which this lambda does.
                       GameInfo::instance().addGold(1000000);
                       ASSERT_TRUE(GameInfo::instance().talentManager().buy(TalentId::LiLiang));
                   },
                   0.35f},
        ChangeCase{"TalentsCleared", [](PropertyManager&) { GameInfo::instance().talentManager().clearAllTalent(); },
                   0.2f},
        ChangeCase{"NewProfile", [](PropertyManager&) { GameInfo::instance().resetToNewProfile(); }, 0.2f}),
    [](const auto& info) { return std::string(info.param.name); });

struct HeroBonusCase {
    HeroId hero;
    int32_t level;
    float bonus;
};

class HeroBonusTest : public RunFixture, public ::testing::WithParamInterface<HeroBonusCase> {};

// Hero1 gains 0.1 for each level above the first: level 4 gives 0.3 and level 6 gives 0.5, which
// level 40 does not exceed. Hero2 gains no health at level 1 or level 9.
TEST_P(HeroBonusTest, GrowsPerLevelUpToItsCap) {
    RunOverrides overrides;
    overrides.level = GetParam().level;
    startRun(GetParam().hero, overrides);
    EXPECT_NEAR(build().hpPercentIncrease(), GetParam().bonus, 1e-6f);
    // The hero's share equals the whole total here because no item or talent adds health.
    EXPECT_NEAR(build().heroHpPercentIncrease(), GetParam().bonus, 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(Levels, HeroBonusTest,
                         ::testing::Values(HeroBonusCase{HeroId::Hero1, 1, 0.0f}, HeroBonusCase{HeroId::Hero1, 4, 0.3f},
                                           HeroBonusCase{HeroId::Hero1, 6, 0.5f},
                                           HeroBonusCase{HeroId::Hero1, 40, 0.5f},
                                           HeroBonusCase{HeroId::Hero5, 3, 0.2f}, HeroBonusCase{HeroId::Hero2, 1, 0.0f},
                                           HeroBonusCase{HeroId::Hero2, 9, 0.0f}));

TEST_F(PropertyManagerTest, TheRevivalItemCountsItsLevels) {
    startRun();
    holdItem(WeaponItemType::ShenShangXianSu, 2);
    // The total is a count, one revival for each item level, and not a percentage.
    EXPECT_EQ(build().resurrectionAmount(), 2);
}

TEST_F(PropertyManagerTest, TheDoomsdayItemSetsTheFlagAndItsValuesAndHasNoBookPage) {
    startRun();
    journal.watch<GameEvent::AddBook>();
    holdItem(WeaponItemType::MoRi, 2);
    EXPECT_TRUE(build().doomsday());
    EXPECT_NEAR(build().doomsMoveSpeed(), 0.2f, 1e-6f);
    EXPECT_NEAR(build().doomsGenMonsterDurationReducePercent(), 0.2f, 1e-6f);
    EXPECT_NEAR(build().doomsGenMonsterAmountIncreasePercent(), 0.2f, 1e-6f);
    EXPECT_NEAR(build().doomsHpPercentIncrease(), 0.2f, 1e-6f);
    // Passes both when no AddBook is raised and when one is raised with Non; only a real page
    // fails.
    for (const Payload& page : journal.payloadsOf(GameEvent::AddBook)) EXPECT_EQ(page.asEnum<BookId>(), BookId::Non);
}

// ---- Gaining and levelling

TEST_F(PropertyManagerTest, GainingAWeaponReportsItAndRaisesAddWeaponThenAddBook) {
    startRun();
    journal.watch<GameEvent::AddWeapon>();
    journal.watch<GameEvent::AddBook>();
    // A weapon that is not held reads as level 0 and a null record, so callers of
    // getFireManagerByType have to check the pointer.
    EXPECT_EQ(build().getFireManagerLevelByType(FireManagerType::M1911), 0);
    EXPECT_EQ(build().getFireManagerByType(FireManagerType::M1911), nullptr);

    build().addFireManagerByType(FireManagerType::M1911);
    // The same call serves both cases: the first one adds the weapon at level 1, this one raises
    // the held record to 2.
    build().addFireManagerByType(FireManagerType::M1911);

    EXPECT_EQ(build().getFireManagerLevelByType(FireManagerType::M1911), 2);
    ASSERT_EQ(build().getFireManagerInfos().size(), 2u);
    // Index 0 is the hero's starting weapon; a gained weapon is appended after it.
    EXPECT_EQ(build().getFireManagerInfos()[1].type(), FireManagerType::M1911);
    // AddBook comes with the second gain too, although the page was already unlocked by the first.
    EXPECT_EQ(journal.events(), (std::vector<GameEvent>{GameEvent::AddWeapon, GameEvent::AddBook, GameEvent::AddWeapon,
                                                        GameEvent::AddBook}));
    EXPECT_EQ(journal.payloadsOf(GameEvent::AddWeapon)[0].asEnum<FireManagerType>(), FireManagerType::M1911);
    EXPECT_EQ(journal.payloadsOf(GameEvent::AddBook)[0].asEnum<BookId>(), BookId::M1911);
    EXPECT_EQ(runStats().getWeaponLevelByType(FireManagerType::M1911), 2);
    EXPECT_TRUE(profile().bookManager().isUnlock(BookId::M1911));
}

TEST_F(PropertyManagerTest, GainingALevel8WeaponAgainEvolvesItAndStillReportsAndRaises) {
    startRun();
    // Brought to level 8 before watching starts, so that the journal holds the events of the
    // evolving gain alone.
    holdWeapon(FireManagerType::DamascusKnife, 8);
    journal.watch<GameEvent::AddWeapon>();
    journal.watch<GameEvent::AddBook>();
    build().addFireManagerByType(FireManagerType::DamascusKnife);
    const FireManagerInfo& knife = *build().getFireManagerByType(FireManagerType::DamascusKnife);
    // Evolving sets the flag on the same record: the level does not go to 9, the statistics keep
    // 8, and no second knife appears in the list.
    EXPECT_EQ(knife.level(), 8);
    EXPECT_TRUE(knife.superWeapon());
    EXPECT_EQ(journal.events(), (std::vector<GameEvent>{GameEvent::AddWeapon, GameEvent::AddBook}));
    EXPECT_EQ(runStats().getWeaponLevelByType(FireManagerType::DamascusKnife), 8);
    EXPECT_EQ(build().getFireManagerInfos().size(), 1u);
}

TEST_F(PropertyManagerTest, GainingAnItemReportsItAndRaisesAddWeaponItemThenAddBook) {
    startRun();
    journal.watch<GameEvent::AddWeaponItem>();
    journal.watch<GameEvent::AddBook>();
    build().addWeaponItemByType(WeaponItemType::GuanTou);
    build().addWeaponItemByType(WeaponItemType::DanYaoBao);
    build().addWeaponItemByType(WeaponItemType::GuanTou);

    // Three gains give two records, in the order in which the items were first gained; the
    // repeated one only raises its level.
    ASSERT_EQ(build().getWeaponAssistItemInfos().size(), 2u);
    EXPECT_EQ(build().getWeaponAssistItemInfos()[0].type(), WeaponItemType::GuanTou);
    EXPECT_EQ(build().getWeaponItemLevelByType(WeaponItemType::GuanTou), 2);
    EXPECT_EQ(build().getWeaponItemLevelByType(WeaponItemType::SaoBa), 0);
    EXPECT_EQ(build().getWeaponItemByType(WeaponItemType::SaoBa), nullptr);
    EXPECT_EQ(journal.payloadsOf(GameEvent::AddWeaponItem)[1].asEnum<WeaponItemType>(), WeaponItemType::DanYaoBao);
    EXPECT_EQ(journal.payloadsOf(GameEvent::AddBook)[0].asEnum<BookId>(), BookId::GuanTou);
    // Two events for each of the three gains, including the one that only adds a level.
    EXPECT_EQ(journal.events().size(), 6u);
    EXPECT_EQ(runStats().getWeaponItemLevelByType(WeaponItemType::GuanTou), 2);
    EXPECT_EQ(runStats().getWeaponItemLevelByType(WeaponItemType::DanYaoBao), 1);
}

// Other code may hold a record's pointer while the build grows, so adding must not move existing
// records. Five gains after the starting knife are there to make a relocating container show
// itself, as a plain vector of records would on reallocating.
TEST_F(PropertyManagerTest, HeldRecordsKeepTheirAddressesAsMoreAreGained) {
    startRun();
    const FireManagerInfo* knife = build().getFireManagerByType(FireManagerType::DamascusKnife);
    for (FireManagerType t : {FireManagerType::M1911, FireManagerType::AK47, FireManagerType::TeslaCoil,
                              FireManagerType::Intercoms, FireManagerType::HandGrenade})
        build().addFireManagerByType(t);
    EXPECT_EQ(build().getFireManagerByType(FireManagerType::DamascusKnife), knife);
}

} // namespace
} // namespace cf::runtest

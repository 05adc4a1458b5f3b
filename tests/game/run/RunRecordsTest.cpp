/*
 * Checks the records a run holds: FireManagerInfo for weapons and WeaponAssistItemInfo for items.
 * Weapon values are tested inside a started run, since they combine the weapon's own level with
 * the totals of the run's PropertyManager each time they are read. Item records are built directly
 * and levelled by hand, because their values depend only on their type and level. The table at the
 * top covers single values, and the tests below it follow changes over several steps.
 */
#include "game/run/RunFixture.h"

#include "content/DoomsdayInfo.h"
#include "run/FireManagerInfo.h"
#include "run/WeaponAssistItemInfo.h"

namespace cf::runtest {
namespace {

using RunRecordsTest = RunFixture;

// ---- Weapon values: base numbers of the level combined with the totals

struct Bonus {
    // The Non defaults mean "no bonus from this source", and the test body skips them. A row can
    // therefore give an item, a talent, both or an empty pair of braces.
    WeaponItemType item = WeaponItemType::Non;
    int32_t itemLevel = 0;
    TalentId talent = TalentId::Non;
    int32_t talentLevel = 0;
};

// One weapon at one level, the bonuses in force, the value to read and the number expected from
// it.
struct WeaponValueCase {
    const char* name;
    FireManagerType weapon;
    int32_t weaponLevel;
    Bonus bonus;
    float (*read)(const FireManagerInfo&);
    // Kept as a float for whole-number values too, so that one comparison serves every row.
    float expected;
};

void PrintTo(const WeaponValueCase& c, std::ostream* os) { *os << c.name; }

class WeaponValueTest : public RunFixture, public ::testing::WithParamInterface<WeaponValueCase> {};

TEST_P(WeaponValueTest, ReadsTheLevelsBaseNumberWithTheCurrentTotals) {
    const WeaponValueCase& c = GetParam();
    // Talents live in the profile and can be given before the run exists, whereas items need the
    // run that startRun creates.
    if (c.bonus.talent != TalentId::Non) giveTalent(c.bonus.talent, c.bonus.talentLevel);
    startRun();
    if (c.bonus.item != WeaponItemType::Non) holdItem(c.bonus.item, c.bonus.itemLevel);
    // Adds nothing when the hero already starts with the weapon at this level. For any level of 1
    // or more it leaves a record in place, so the dereference below has something to point at.
    holdWeapon(c.weapon, c.weaponLevel);
    EXPECT_NEAR(c.read(*build().getFireManagerByType(c.weapon)), c.expected, 1e-5f);
}

// Plain functions rather than member pointers, so that the whole-number getters can be cast and
// share the table's one signature.
float cdOf(const FireManagerInfo& w) { return w.cd(); }
float damageOf(const FireManagerInfo& w) { return static_cast<float>(w.damage()); }
float rangeOf(const FireManagerInfo& w) { return w.attackRange(); }
float amountOf(const FireManagerInfo& w) { return static_cast<float>(w.amount()); }
float durationOf(const FireManagerInfo& w) { return w.duration(); }
float speedOf(const FireManagerInfo& w) { return w.moveSpeed(); }
float rotationOf(const FireManagerInfo& w) { return w.rotateSpeed(); }
float penetrationOf(const FireManagerInfo& w) { return w.penetrateAmount(); }
float intervalOf(const FireManagerInfo& w) { return w.damageInterval(); }

using FMT = FireManagerType;
using WIT = WeaponItemType;

INSTANTIATE_TEST_SUITE_P(
    Values, WeaponValueTest,
    ::testing::Values(
        // Cooldown: reduced by the total; a weapon without one reads the floor.
        WeaponValueCase{"KnifeCooldown", FMT::DamascusKnife, 1, {}, cdOf, 1.35f},
        WeaponValueCase{"KnifeCooldownReduced",
                        FMT::DamascusKnife,
                        1,
                        {WIT::LuoSi, 5, TalentId::LengQue, 2},
                        cdOf,
                        1.35f * (1.0f - 0.45f)},
        WeaponValueCase{"TeslaHasNoCooldownSoReadsTheFloor", FMT::TeslaCoil, 1, {}, cdOf, 0.1f},
        WeaponValueCase{"TeslaFloorWithReduction", FMT::TeslaCoil, 4, {WIT::LuoSi, 3}, cdOf, 0.1f},
        // Damage: the bonus applied, truncated toward zero.
        WeaponValueCase{"KnifeDamagePlain", FMT::DamascusKnife, 1, {}, damageOf, 10},
        WeaponValueCase{
            "KnifeDamage13Point5", FMT::DamascusKnife, 1, {WIT::DanYaoBao, 3, TalentId::LiLiang, 1}, damageOf, 13},
        WeaponValueCase{"Level3KnifeDamage16Point5", FMT::DamascusKnife, 3, {WIT::DanYaoBao, 1}, damageOf, 16},
        WeaponValueCase{
            "BazookaDamage157Point5", FMT::Type70Bazooka, 8, {WIT::DanYaoBao, 5, TalentId::LiLiang, 5}, damageOf, 157},
        // 1.3 x 90 is 116.99999 in float arithmetic; the designed 117 is kept.
        WeaponValueCase{"DamageWholeDespiteFloatNoise", FMT::Type70Bazooka, 8, {WIT::DanYaoBao, 3}, damageOf, 117},
        // Range: the bonus is added, not multiplied.
        WeaponValueCase{"FieldRangeAdded", FMT::MagneticFieldGenerator, 3, {WIT::FangDaJing, 3}, rangeOf, 1.55f},
        WeaponValueCase{
            "KnifeRangeOfLevel4", FMT::DamascusKnife, 4, {WIT::Non, 0, TalentId::GongJiFanWei, 2}, rangeOf, 1.2f},
        // Counts, durations and speeds.
        WeaponValueCase{
            "RodAmountWithPipe", FMT::LightningRod, 1, {WIT::WuFengGangGuan, 2, TalentId::ShuLiang, 1}, amountOf, 5},
        WeaponValueCase{"FieldDuration", FMT::MagneticFieldGenerator, 4, {WIT::DianChi, 3}, durationOf, 3.5f * 1.3f},
        WeaponValueCase{"FieldSpeed", FMT::MagneticFieldGenerator, 3, {WIT::HeiHuoYao, 2}, speedOf, 6.5f * 1.2f},
        WeaponValueCase{"FieldRotation",
                        FMT::MagneticFieldGenerator,
                        6,
                        {WIT::Non, 0, TalentId::DanSu, 1},
                        rotationOf,
                        8.0f * 1.1f},
        WeaponValueCase{"BazookaPenetrates", FMT::Type70Bazooka, 5, {}, penetrationOf, 1.0f},
        WeaponValueCase{"PistolDoesNotPenetrate", FMT::M1911, 7, {}, penetrationOf, 0.0f},
        WeaponValueCase{"TeslaIntervalOfLevel3", FMT::TeslaCoil, 3, {}, intervalOf, 1.2f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RunRecordsTest, HeroExtraProjectilesCountForEveryWeapon) {
    startRun(HeroId::Hero2); // Evan: one more projectile, starts with the field generator
    holdWeapon(FireManagerType::AK47, 1);
    EXPECT_EQ(build().getFireManagerByType(FireManagerType::MagneticFieldGenerator)->amount(), 2);
    // The hero's extra projectile is part of the run's total, so it reaches a weapon gained later
    // as well as the starting one: 1 + 1 = 2 for both.
    EXPECT_EQ(build().getFireManagerByType(FireManagerType::AK47)->amount(), 2);
}

TEST_F(RunRecordsTest, WeaponValuesFollowBonusesGainedLater) {
    startRun();
    // The same reference is read before and after the item is gained. The record must work out its
    // damage at each read, giving 10 x 1.2 = 12 the second time, rather than keep the number from
    // its last level-up.
    const FireManagerInfo& knife = *build().getFireManagerByType(FireManagerType::DamascusKnife);
    EXPECT_EQ(knife.damage(), 10);
    holdItem(WeaponItemType::DanYaoBao, 2);
    EXPECT_EQ(knife.damage(), 12);
}

TEST_F(RunRecordsTest, EveryLevelSetUpMarksTheWeaponAsPassingWalls) {
    startRun();
    const FireManagerInfo& knife = *build().getFireManagerByType(FireManagerType::DamascusKnife);
    // Passing walls is a flag of its own, separate from the penetrateAmount value read in the
    // table above.
    EXPECT_TRUE(knife.penetrateWall());
    EXPECT_FLOAT_EQ(knife.repel(), 0.0f);
    EXPECT_FLOAT_EQ(knife.singleInterval(), 0.0f);
}

TEST_F(RunRecordsTest, ALevel8WeaponEvolvesInsteadOfLevellingAndStaysEvolved) {
    startRun();
    // Levelled directly on the record, without going through PropertyManager, so this tests the
    // record's own rule for the step past level 8.
    FireManagerInfo& knife = *build().getFireManagerByType(FireManagerType::DamascusKnife);
    // Seven calls, taking the knife from level 1 to 8. Reaching the top level does not evolve it;
    // that takes one more call.
    for (int i = 1; i < 8; ++i) knife.addLevel();
    EXPECT_EQ(knife.level(), 8);
    EXPECT_TRUE(knife.isMaxLevel());
    EXPECT_FALSE(knife.superWeapon());
    knife.addLevel();
    EXPECT_EQ(knife.level(), 8);
    EXPECT_TRUE(knife.superWeapon());
    EXPECT_EQ(knife.damage(), 40);
    // A further call on an evolved weapon must neither raise the level nor clear the flag.
    knife.addLevel();
    EXPECT_EQ(knife.level(), 8);
    EXPECT_TRUE(knife.superWeapon());
}

// ---- Item records

TEST_F(RunRecordsTest, ItemsCopyTheBonusOfTheirLevel) {
    // A new item record is already at level 1 and carries that level's bonus before addLevel is
    // called.
    WeaponAssistItemInfo vest(WeaponItemType::FangDanYi);
    EXPECT_FLOAT_EQ(vest.def(), 1.0f);
    for (int i = 1; i < 5; ++i) vest.addLevel();
    // Four more levels give 5, the value of level 5 alone. Adding each level's value to the last
    // would give 1 + 2 + 3 + 4 + 5 = 15.
    EXPECT_FLOAT_EQ(vest.def(), 5.0f);
    EXPECT_TRUE(vest.isMaxLevel());
    // Only items with doomsday values carry this pointer, so a reader has to allow for null.
    EXPECT_EQ(vest.doomsdayInfo, nullptr);
    EXPECT_FALSE(vest.doomsday());

    WeaponAssistItemInfo pipe(WeaponItemType::WuFengGangGuan);
    // The top level belongs to the item type: this one stops at 2, while the vest above goes to 5.
    EXPECT_EQ(pipe.maxLevel(), 2);
    EXPECT_FALSE(pipe.isMaxLevel());
    pipe.addLevel();
    EXPECT_TRUE(pipe.isMaxLevel());
    EXPECT_EQ(pipe.fireManagerFireAmountIncrease(), 2);
}

TEST_F(RunRecordsTest, TheRevivalItemCountsOneRevivalPerLevel) {
    WeaponAssistItemInfo adrenaline(WeaponItemType::ShenShangXianSu);
    // One revival comes with the first level, before any addLevel.
    EXPECT_EQ(adrenaline.resurrectionAmount(), 1);
    adrenaline.addLevel();
    EXPECT_EQ(adrenaline.resurrectionAmount(), 2);
}

TEST_F(RunRecordsTest, TheDoomsdayItemCarriesTenPercentPerLevel) {
    WeaponAssistItemInfo doomsday(WeaponItemType::MoRi);
    // Two calls on top of the starting level make level 3, hence 0.3 in each value below.
    doomsday.addLevel();
    doomsday.addLevel();
    EXPECT_TRUE(doomsday.doomsday());
    // An ASSERT rather than an EXPECT, because the lines below dereference the pointer.
    ASSERT_NE(doomsday.doomsdayInfo, nullptr);
    EXPECT_NEAR(doomsday.doomsdayInfo->moveSpeed, 0.3f, 1e-6f);
    EXPECT_NEAR(doomsday.doomsdayInfo->genMonsterDurationReducePercent, 0.3f, 1e-6f);
    EXPECT_NEAR(doomsday.doomsdayInfo->genMonsterAmountIncreasePercent, 0.3f, 1e-6f);
    EXPECT_NEAR(doomsday.doomsdayInfo->hpPercentIncrease, 0.3f, 1e-6f);
}

} // namespace
} // namespace cf::runtest

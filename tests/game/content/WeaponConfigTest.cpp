/*
 * Checks the weapon table against a shape table that states, for each of the nine weapons, its
 * name, its weight and which optional statistics it has. One group of tests covers lookups by id,
 * another walks the shape table to check list presence, lengths and draw weights, and the last
 * compares chosen level values and texts exactly. Most tests fetch rows through a small helper
 * that reports a missing row by name.
 */
#include "content/WeaponConfig.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace cf {
namespace {

// Pass only types that have a row, because the result is dereferenced whatever the check says.
// ASSERT_NE cannot be used here: it leaves the function with a plain return, which does not
// compile in a function that returns a reference.
const WeaponInfo& weapon(FireManagerType type) {
    const WeaponInfo* info = WeaponConfig::getWeaponInfoByFireManagerType(type);
    EXPECT_NE(info, nullptr) << enumName(type);
    return *info;
}

TEST(ContentWeaponConfig, EveryWeaponIdFindsItsOwnRow) {
    for (int32_t raw = 1; raw <= 9; ++raw) {
        const auto type = static_cast<FireManagerType>(raw);
        const WeaponInfo* info = WeaponConfig::getWeaponInfoByFireManagerType(type);
        ASSERT_NE(info, nullptr) << raw;
        EXPECT_EQ(info->type, type);
        // Weapon id and book id share the same number, so inserting a weapon in the middle of one
        // enumeration means changing the other as well.
        EXPECT_EQ(info->bookId, static_cast<BookId>(raw)) << "book pages 1-9 follow weapon order";
        // Rows are shared by reference with award lists and screens.
        EXPECT_EQ(WeaponConfig::getWeaponInfoByFireManagerType(type), info);
    }
}

TEST(ContentWeaponConfig, UnknownTypesFindNothing) {
    // 0 and 10 are the direct neighbours of the valid range 1 to 9; -1 and 1000 lie well outside
    // it.
    for (int32_t raw : {0, 10, -1, 1000}) {
        EXPECT_EQ(WeaponConfig::getWeaponInfoByFireManagerType(static_cast<FireManagerType>(raw)), nullptr) << raw;
    }
}

// Which statistics each weapon has decides which run-time values stay 0, so
// the presence of every list is pinned down weapon by weapon.
struct WeaponShape {
    FireManagerType type;
    const char* name;
    int32_t weight;
    // The rows below are initialised by position, so the order of these flags must match the
    // column heading. Swapping two of them would still compile.
    bool cd, range, interval, amount, duration, speed, penetrate;
};

const WeaponShape kShapes[] = {
    // type                                    name                   weight cd  rng  int  amt  dur  spd  pen
    {FireManagerType::DamascusKnife, "Damascus Knife", 100, true, true, false, false, false, false, false},
    {FireManagerType::TeslaCoil, "Tesla Coil", 70, false, true, true, false, false, false, false},
    {FireManagerType::LightningRod, "Lightning rod", 80, true, true, false, true, false, false, false},
    {FireManagerType::MagneticFieldGenerator, "Magnetic field generator", 80, true, true, false, true, true, true,
     false},
    {FireManagerType::M1911, "M1911", 100, true, false, false, true, false, false, false},
    {FireManagerType::Type70Bazooka, "Type 70 bazooka", 80, true, false, false, false, false, true, true},
    {FireManagerType::Intercoms, "Intercoms", 100, true, true, true, true, true, false, false},
    {FireManagerType::AK47, "AK-47", 100, true, false, false, true, false, false, false},
    {FireManagerType::HandGrenade, "Hand Grenade", 100, true, true, false, true, false, true, false},
};

template <typename T>
void expectLevelList(const LevelList<T>& list, bool present, const char* what) {
    SCOPED_TRACE(what);
    // ASSERT leaves this helper but not the calling test. It prevents reading the size of an
    // absent list, while the caller goes on to the weapon's next statistic.
    ASSERT_EQ(list.has_value(), present);
    if (present) {
        EXPECT_EQ(list->size(), 8u);
    }
}

TEST(ContentWeaponConfig, EachWeaponHasExactlyItsStatisticsWithEightLevels) {
    for (const WeaponShape& shape : kShapes) {
        const WeaponInfo& info = weapon(shape.type);
        SCOPED_TRACE(shape.name);
        EXPECT_EQ(info.name, shape.name);
        EXPECT_EQ(info.weight, shape.weight);
        // Damage and level texts are plain vectors that each weapon must have, so they are checked
        // for length without a presence flag.
        EXPECT_EQ(info.damageList.size(), 8u);
        EXPECT_EQ(info.levelDescList.size(), 8u);
        expectLevelList(info.cdList, shape.cd, "cdList");
        expectLevelList(info.damageRangeList, shape.range, "damageRangeList");
        expectLevelList(info.damageIntervalList, shape.interval, "damageIntervalList");
        expectLevelList(info.amountList, shape.amount, "amountList");
        expectLevelList(info.durationList, shape.duration, "durationList");
        expectLevelList(info.speedList, shape.speed, "speedList");
        expectLevelList(info.penetrateAmountList, shape.penetrate, "penetrateAmountList");
        // None of the nine weapons has this list, so the shape table carries no column for it.
        // Giving a weapon one means adding a flag there.
        expectLevelList(info.repelList, false, "repelList");
    }
}

TEST(ContentWeaponConfig, WeaponRowsAreNotItemsAndStartTheirDrawSpanAtTheirWeight) {
    for (const WeaponShape& shape : kShapes) {
        const WeaponInfo& info = weapon(shape.type);
        SCOPED_TRACE(shape.name);
        EXPECT_FALSE(info.isItem);
        // maxLevel stays 0 on weapon rows although their lists hold eight levels, so the level
        // count of a weapon cannot be read from this field.
        EXPECT_EQ(info.maxLevel, 0);
        EXPECT_EQ(info.curWeightRange[0], 0);
        // The span starts as 0 to the weapon's own weight, for example 0 to 70 for the Tesla Coil.
        EXPECT_EQ(info.curWeightRange[1], shape.weight);
    }
}

TEST(ContentWeaponConfig, OnlyTheKnifeCanEvolveAndItNeedsProteinPowder) {
    for (const WeaponShape& shape : kShapes) {
        // Weapons other than the knife must hold Non, so giving another weapon an evolution means
        // extending this expression.
        const WeaponItemType expected =
            shape.type == FireManagerType::DamascusKnife ? WeaponItemType::DanBaiFen : WeaponItemType::Non;
        EXPECT_EQ(weapon(shape.type).superWeaponItemType, expected) << shape.name;
    }
}

TEST(ContentWeaponConfig, LevelValuesSpotChecks) {
    const WeaponInfo& knife = weapon(FireManagerType::DamascusKnife);
    EXPECT_EQ(knife.damageList, (std::vector<int32_t>{10, 10, 15, 20, 25, 30, 35, 40}));
    // Index 7 is level 8, the last one; level n is found at index n - 1.
    EXPECT_FLOAT_EQ((*knife.cdList)[7], 1.35f);
    EXPECT_FLOAT_EQ((*knife.damageRangeList)[3], 1.1f);

    const WeaponInfo& field = weapon(FireManagerType::MagneticFieldGenerator);
    EXPECT_EQ(*field.amountList, (std::vector<int32_t>{1, 2, 2, 2, 3, 3, 3, 4}));
    // Whole lists are compared exactly. The literals are doubles, which brace initialisation
    // accepts for a float vector because they are constants within float's range.
    EXPECT_EQ(*field.speedList, (std::vector<float>{5, 5, 6.5, 6.5, 6.5, 8, 8, 8}));

    const WeaponInfo& bazooka = weapon(FireManagerType::Type70Bazooka);
    // The round brackets matter: this builds eight elements of value 1, whereas {8, 1} would build
    // the two elements 8 and 1.
    EXPECT_EQ(*bazooka.penetrateAmountList, (std::vector<int32_t>(8, 1)));
    EXPECT_EQ(bazooka.damageList.back(), 90);

    const WeaponInfo& grenade = weapon(FireManagerType::HandGrenade);
    EXPECT_EQ(*grenade.speedList, (std::vector<float>{1.5, 1.95, 1.95, 1.95, 1.95, 1.95, 2.4, 2.4}));
    EXPECT_EQ(*grenade.damageRangeList, (std::vector<float>{1, 1.25, 1.25, 1.25, 1.5, 1.5, 1.75, 2}));

    const WeaponInfo& intercoms = weapon(FireManagerType::Intercoms);
    EXPECT_EQ(*intercoms.durationList, (std::vector<float>{2, 2, 2.5, 2.5, 2.8, 2.8, 3, 3}));
}

// "，" is the full-width comma U+FF0C, UTF-8 EF BC 8C; an ASCII comma here
// would be a transcription fault.
TEST(ContentWeaponConfig, TextsKeepTheFullWidthComma) {
    // A hex escape takes in as many hex digits as follow it. The literals here work because the
    // next letters, p, R and s, are not hex digits; a text going on with a digit or a letter from
    // a to f would need the literal split after \x8C.
    EXPECT_EQ(weapon(FireManagerType::DamascusKnife).levelDescList[0],
              "Attacks horizontally\xEF\xBC\x8Cpasses through enemies.");
    EXPECT_EQ(weapon(FireManagerType::TeslaCoil).levelDescList[1],
              "Damage<color=#f8fc01>+2</color>\xEF\xBC\x8CRange<color=#f8fc01>+40%</color>");
    EXPECT_EQ(weapon(FireManagerType::HandGrenade).levelDescList[0],
              "Throws a bouncing projectile. Explodes\xEF\xBC\x8Csometimes.");
    EXPECT_EQ(weapon(FireManagerType::AK47).zh_name, "AK-47\xE8\x87\xAA\xE5\x8A\xA8\xE6\xAD\xA5\xE6\x9E\xAA");
}

} // namespace
} // namespace cf

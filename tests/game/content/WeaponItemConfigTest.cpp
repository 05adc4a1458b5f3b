/*
 * Checks the weapon item table: rows lie in enumeration order, and lookups return those very rows.
 * A counting helper walks the fifteen optional bonus lists of a row, so one test can demand a
 * single filled list per item, with MoRi as the exception that has none. The remaining tests
 * compare chosen levels, weights, book pages, bonus values and texts with written-out
 * expectations.
 */
#include "content/WeaponItemConfig.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace cf {
namespace {

// The row is dereferenced even after a failed check, so callers must pass a type that has a row.
// EXPECT is used since ASSERT cannot return from a function with a non-void result.
const WeaponItemInfo& item(WeaponItemType type) {
    const WeaponItemInfo* info = WeaponItemConfig::getWeaponItemInfoByType(type);
    EXPECT_NE(info, nullptr) << enumName(type);
    return *info;
}

// How many of the fifteen bonus lists a row fills, each checked to hold one
// value per item level.
int filledBonusLists(const WeaponItemInfo& info) {
    int filled = 0;
    auto count = [&](const auto& list) {
        // An absent list is normal and adds nothing to the count. A list that is present is
        // counted before its length is checked, so a wrong length is reported without changing the
        // count.
        if (!list) return;
        ++filled;
        EXPECT_EQ(list->size(), static_cast<std::size_t>(info.maxLevel)) << info.name;
    };
    count(info.hpPercentIncreaseList);
    count(info.defList);
    count(info.damagePercentIncreaseList);
    count(info.recoverAmountList);
    count(info.fireManagerCDPercentReduceList);
    count(info.attackRangePercentIncreaseList);
    count(info.bulletMoveSpeedPercentIncreaseList);
    count(info.skillDurationPercentIncreaseList);
    count(info.fireManagerFireAmountIncreaseList);
    count(info.moveSpeedPercentIncreaseList);
    count(info.pickRangePercentIncreaseList);
    count(info.luckPercentList);
    count(info.expPercentIncreaseList);
    count(info.goldPercentIncreaseList);
    count(info.resurrectionAmountList);
    return filled;
}

TEST(ContentWeaponItemConfig, ListIsInEnumerationOrderAndLookupsFindThoseRows) {
    const auto& list = WeaponItemConfig::list();
    // Stops on a wrong size so that the indexing below, which reaches list[15] for raw 16, stays
    // within the list.
    ASSERT_EQ(list.size(), 16u);
    for (int32_t raw = 1; raw <= 16; ++raw) {
        const auto type = static_cast<WeaponItemType>(raw);
        EXPECT_EQ(list[static_cast<std::size_t>(raw - 1)].type, type);
        // Equal addresses show that the lookup gives out the stored row itself. Type 1 is at index
        // 0 and type 16 at index 15.
        EXPECT_EQ(WeaponItemConfig::getWeaponItemInfoByType(type), &list[static_cast<std::size_t>(raw - 1)]);
    }
    for (int32_t raw : {0, 17, -1}) {
        EXPECT_EQ(WeaponItemConfig::getWeaponItemInfoByType(static_cast<WeaponItemType>(raw)), nullptr) << raw;
    }
}

TEST(ContentWeaponItemConfig, EveryRowIsAnItemWithOneBonusListAsLongAsItsMaxLevel) {
    for (const WeaponItemInfo& info : WeaponItemConfig::list()) {
        SCOPED_TRACE(info.name);
        EXPECT_TRUE(info.isItem);
        EXPECT_EQ(info.curWeightRange[0], 0);
        EXPECT_EQ(info.curWeightRange[1], info.weight);
        // Items have one text for all their levels, unlike their bonus lists, which hold one value
        // per level.
        EXPECT_EQ(info.descList.size(), 1u);
        // This item works through its doomsday flag and not through a bonus list, so it must have
        // no filled list although its maxLevel is 5. The flag must be false on the other rows.
        const bool isDoomsday = info.type == WeaponItemType::MoRi;
        EXPECT_EQ(info.doomsday, isDoomsday);
        EXPECT_EQ(filledBonusLists(info), isDoomsday ? 0 : 1);
    }
}

TEST(ContentWeaponItemConfig, MaxLevelsWeightsAndBookPages) {
    struct Case {
        WeaponItemType type;
        int32_t maxLevel;
        int32_t weight;
        BookId bookId;
    };
    const Case cases[] = {
        {WeaponItemType::DanYaoBao, 5, 100, BookId::DanYaoBao},
        {WeaponItemType::DanBaiFen, 5, 90, BookId::DanBaiFen},
        {WeaponItemType::LuoSi, 5, 50, BookId::LuoSi},
        {WeaponItemType::WuFengGangGuan, 2, 50, BookId::WuFengGangGuan},
        {WeaponItemType::YaLing, 5, 80, BookId::YaLing},
        {WeaponItemType::JinKuYaoShi, 5, 80, BookId::JinKuYaoShi},
        {WeaponItemType::MoRi, 5, 40, BookId::Non},
        {WeaponItemType::ShenShangXianSu, 2, 40, BookId::Non},
    };
    for (const Case& c : cases) {
        const WeaponItemInfo& info = item(c.type);
        SCOPED_TRACE(info.name);
        EXPECT_EQ(info.maxLevel, c.maxLevel);
        EXPECT_EQ(info.weight, c.weight);
        EXPECT_EQ(info.bookId, c.bookId);
    }
    // Items 1 to 14 have book pages 10 to 23 in the same order.
    for (int32_t raw = 1; raw <= 14; ++raw)
        EXPECT_EQ(item(static_cast<WeaponItemType>(raw)).bookId, static_cast<BookId>(raw + 9));
}

// The broom stores 1.25^n as typed: exact for n = 1..3, cut to four decimals
// for n = 4 and 5. Recomputing the powers would change the pick-up range.
TEST(ContentWeaponItemConfig, BroomKeepsItsStoredPowers) {
    const LevelList<float>& broom = item(WeaponItemType::SaoBa).pickRangePercentIncreaseList;
    // Has to come before the comparisons, which dereference the list.
    ASSERT_TRUE(broom);
    const std::vector<float> stored{1.25f, 1.5625f, 1.953125f, 2.4414f, 3.0517f};
    EXPECT_EQ(*broom, stored);
    // The full fourth power, 2.44140625, differs from the stored 2.4414 by about 0.000006. That is
    // more than the spacing of floats near 2.4, so the two stay distinct and an exact comparison
    // can tell them apart.
    EXPECT_NE((*broom)[3], 2.44140625f);
    EXPECT_NE((*broom)[4], 3.0517578125f);
}

TEST(ContentWeaponItemConfig, BonusValueSpotChecks) {
    EXPECT_EQ(*item(WeaponItemType::FangDanYi).defList, (std::vector<int32_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(*item(WeaponItemType::WuFengGangGuan).fireManagerFireAmountIncreaseList, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(*item(WeaponItemType::ShenShangXianSu).resurrectionAmountList, (std::vector<int32_t>{1, 2}));
    // Values are totals for a level and not steps: five levels of 0.08 end at 0.4, so level 3 is
    // read as 0.24 and is not summed with the levels before it.
    EXPECT_EQ(*item(WeaponItemType::LuoSi).fireManagerCDPercentReduceList,
              (std::vector<float>{0.08f, 0.16f, 0.24f, 0.32f, 0.4f}));
    EXPECT_EQ(*item(WeaponItemType::DanBaiFen).hpPercentIncreaseList,
              (std::vector<float>{0.2f, 0.4f, 0.6f, 0.8f, 1.0f}));
    EXPECT_EQ(*item(WeaponItemType::YaLing).expPercentIncreaseList,
              (std::vector<float>{0.08f, 0.16f, 0.24f, 0.32f, 0.4f}));
}

TEST(ContentWeaponItemConfig, TextsAreKeptAsWritten) {
    EXPECT_EQ(item(WeaponItemType::MoRi).descList[0],
              "Increases enemy speed, health, quantity, and frequency by 10% per rank.");
    EXPECT_EQ(item(WeaponItemType::GuanTou).descList[0], "Recovers 0.2 HP per rank per second.");
    EXPECT_EQ(item(WeaponItemType::ShenShangXianSu).zh_name, "\xE8\x82\xBE\xE4\xB8\x8A\xE8\x85\xBA\xE7\xB4\xA0");
}

} // namespace
} // namespace cf

/*
 * Checks the talent table in three ways: that ids and row positions agree, that each row is
 * consistent in itself, and that chosen rows hold the expected names, prices and level values. The
 * consistency test walks a row's optional bonus lists through one template helper, which hands
 * each filled list's length to a callback and returns how many were filled. Later tests
 * dereference lookups directly and so depend on those rows and lists being present.
 */
#include "content/TalentConfig.h"

#include <gtest/gtest.h>

namespace cf {
namespace {

// The talent's one filled list, checked to be the only one.
template <typename Check>
int forEachFilledList(const TalentInfo& info, Check check) {
    // The count is returned rather than checked here, so the caller decides how many filled lists
    // are right. A list that is present but has no elements still counts as filled, and its size
    // of 0 goes to the callback.
    int filled = 0;
    // The lambda is generic because the lists differ in element type, for example int32_t for
    // defList and float for pickRangePercentIncreaseList. A bonus list newly added to TalentInfo
    // has to be visited here too, or the count will miss it.
    auto visit = [&](const auto& list) {
        if (list) {
            ++filled;
            check(list->size());
        }
    };
    visit(info.hpPercentIncreaseList);
    visit(info.defList);
    visit(info.damagePercentIncreaseList);
    visit(info.recoverAmountList);
    visit(info.fireManagerCDPercentReduceList);
    visit(info.attackRangePercentIncreaseList);
    visit(info.bulletMoveSpeedPercentIncreaseList);
    visit(info.skillDurationPercentIncreaseList);
    visit(info.fireManagerFireAmountIncreaseList);
    visit(info.moveSpeedPercentIncreaseList);
    visit(info.pickRangePercentIncreaseList);
    visit(info.luckPercentList);
    visit(info.expPercentIncreaseList);
    visit(info.goldPercentIncreaseList);
    visit(info.resurrectionAmountList);
    return filled;
}

TEST(ContentTalentConfig, FourteenRowsInIdOrderAndReservedIdsFindNothing) {
    const auto& list = TalentConfig::list();
    // ASSERT stops the test on a wrong size, which keeps the indexing below within the list.
    ASSERT_EQ(list.size(), 14u);
    for (int32_t raw = 1; raw <= 14; ++raw) {
        const auto id = static_cast<TalentId>(raw);
        EXPECT_EQ(list[static_cast<std::size_t>(raw - 1)].talentId, id);
        // Comparing addresses shows that the lookup returns the row inside the list and not a copy
        // of it. Id 1 is at index 0 and id 14 at index 13.
        EXPECT_EQ(TalentConfig::getTalentInfoById(id), &list[static_cast<std::size_t>(raw - 1)]);
    }
    for (int32_t raw : {0, 15, 16, 17, 18, 19, 20}) {
        EXPECT_EQ(TalentConfig::getTalentInfoById(static_cast<TalentId>(raw)), nullptr) << raw;
    }
}

TEST(ContentTalentConfig, EachRowFillsOneListWithOneValueAndTextPerLevel) {
    for (const TalentInfo& info : TalentConfig::list()) {
        SCOPED_TRACE(info.name);
        const auto levels = static_cast<std::size_t>(info.maxLevel);
        // A talent with maxLevel 5 needs one filled list of five values and, on the next line,
        // five texts. A level can then index both with level - 1.
        EXPECT_EQ(forEachFilledList(info, [&](std::size_t size) { EXPECT_EQ(size, levels); }), 1);
        EXPECT_EQ(info.descList.size(), levels);
        // This list is among those the helper visits, so the single filled list must be one of the
        // others.
        EXPECT_FALSE(info.resurrectionAmountList);
        EXPECT_FALSE(info.doomsday);
        EXPECT_FALSE(info.refreshUpgradeAward);
        EXPECT_FALSE(info.skipUpgradeAward);
        EXPECT_FALSE(info.removeWeaponOrWeaponItem);
    }
}

TEST(ContentTalentConfig, HeadsOfTheRows) {
    struct Case {
        TalentId id;
        const char* name;
        WeaponItemType item;
        int32_t maxLevel;
        int32_t price;
    };
    const Case cases[] = {
        {TalentId::LiLiang, "Might", WeaponItemType::DanYaoBao, 5, 200},
        {TalentId::HuJia, "Armor", WeaponItemType::FangDanYi, 3, 600},
        {TalentId::LengQue, "Cooldown", WeaponItemType::LuoSi, 2, 900},
        {TalentId::ShuLiang, "Amount", WeaponItemType::WuFengGangGuan, 1, 5000},
        {TalentId::ShiQuFanWei, "Broom", WeaponItemType::SaoBa, 2, 300},
        {TalentId::JingYanZhiHuoQuLiang, "Growth", WeaponItemType::YaLing, 5, 900},
        {TalentId::JinBiHuoQuLiang, "Greed", WeaponItemType::JinKuYaoShi, 5, 200},
    };
    for (const Case& c : cases) {
        const TalentInfo* info = TalentConfig::getTalentInfoById(c.id);
        // Stops before the dereferences below if the row is missing.
        ASSERT_NE(info, nullptr);
        SCOPED_TRACE(c.name);
        EXPECT_EQ(info->name, c.name);
        EXPECT_EQ(info->weaponItemType, c.item);
        EXPECT_EQ(info->maxLevel, c.maxLevel);
        EXPECT_EQ(info->price, c.price);
    }
}

// Level values are totals for the level; the second rank of "Broom" is
// 0.5625 even though its text says +50%.
TEST(ContentTalentConfig, LevelValuesAreTotalsAndBroomRankTwoIsAsStored) {
    const TalentInfo& broom = *TalentConfig::getTalentInfoById(TalentId::ShiQuFanWei);
    // Vectors compare floats exactly, so the expected literals must be the ones the table was
    // written with. The second value equals 1.25 * 1.25 - 1 = 0.5625, which is two 25% steps
    // compounded and not added.
    EXPECT_EQ(*broom.pickRangePercentIncreaseList, (std::vector<float>{0.25f, 0.5625f}));
    EXPECT_EQ(broom.descList[1], "Item pickup range +50% per rank.");

    const TalentInfo& might = *TalentConfig::getTalentInfoById(TalentId::LiLiang);
    // Index 2 is the third level, whose value 0.15 is the whole bonus at that level and not an
    // amount added to the levels before it.
    EXPECT_FLOAT_EQ((*might.damagePercentIncreaseList)[2], 0.15f);

    EXPECT_EQ(*TalentConfig::getTalentInfoById(TalentId::HuJia)->defList, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(*TalentConfig::getTalentInfoById(TalentId::LengQue)->fireManagerCDPercentReduceList,
              (std::vector<float>{0.025f, 0.05f}));
    EXPECT_EQ(*TalentConfig::getTalentInfoById(TalentId::ChiXuShiJian)->skillDurationPercentIncreaseList,
              (std::vector<float>{0.15f, 0.3f}));
    EXPECT_EQ(*TalentConfig::getTalentInfoById(TalentId::JingYanZhiHuoQuLiang)->expPercentIncreaseList,
              (std::vector<float>{0.03f, 0.06f, 0.09f, 0.12f, 0.15f}));
    EXPECT_EQ(TalentConfig::getTalentInfoById(TalentId::LengQue)->descList[0], "Uses weapons 2.5% faster per rank.");
}

} // namespace
} // namespace cf

/*
 * Pins the achievement table by its shape, by a rule that holds for all of its rows, and by the
 * values of selected rows. The rows sit in id order, and the lookup by id must hand back the
 * table's own row, so the list and the lookup are two views of the same data. The tests only read
 * the table and share no state, so they can run in any order.
 */
#include "content/AchievementConfig.h"

#include <gtest/gtest.h>

namespace cf {
namespace {

TEST(ContentAchievementConfig, SixteenRowsInIdOrder) {
    const auto& list = AchievementConfig::list();
    // Stops the test on a wrong size, because the loop below indexes up to element 15.
    ASSERT_EQ(list.size(), 16u);
    for (int32_t raw = 1; raw <= 16; ++raw) {
        const auto id = static_cast<AchievementID>(raw);
        // Ids start at 1 and indices at 0, so id 16 is expected at index 15. Inserting a row in
        // the middle shifts the later ones and fails here.
        EXPECT_EQ(list[static_cast<std::size_t>(raw - 1)].id, id);
        // Compares addresses, not contents: a lookup that returned an equal copy of the row would
        // fail.
        EXPECT_EQ(AchievementConfig::getAchievementInfoById(id), &list[static_cast<std::size_t>(raw - 1)]);
    }
    EXPECT_EQ(AchievementConfig::getAchievementInfoById(AchievementID::Non), nullptr);
    // 17 is one past the last row, so the lookup must answer null instead of clamping or reading
    // beyond the table.
    EXPECT_EQ(AchievementConfig::getAchievementInfoById(static_cast<AchievementID>(17)), nullptr);
}

TEST(ContentAchievementConfig, EveryRowUnlocksExactlyOneThingAndNoMap) {
    for (const AchievementInfo& row : AchievementConfig::list()) {
        SCOPED_TRACE(enumName(row.id));
        // Each comparison counts as 0 or 1, so the sum is the number of rewards set. A row with
        // only a hero gives 0 + 0 + 1 = 1, while a row with none or with two fails.
        const int unlocks = (row.unlockWeapon != FireManagerType::Non) + (row.unlockWeaponItem != WeaponItemType::Non) +
                            (row.unlockHero != HeroId::Non);
        EXPECT_EQ(unlocks, 1);
        EXPECT_EQ(row.unlockMap, MapId::Non);
        // No row uses a map or a talent as a condition, so these fields must keep their empty
        // values. A new achievement that needs them has to relax these checks.
        EXPECT_EQ(row.mapId, MapId::Non);
        EXPECT_EQ(row.talentId, TalentId::Non);
        EXPECT_EQ(row.talentLevel, 0);
    }
}

// One row per condition kind, with the parameters that kind reads.
TEST(ContentAchievementConfig, ConditionParametersAndRewards) {
    using A = AchievementID;
    const AchievementInfo& level3 = *AchievementConfig::getAchievementInfoById(A::HeroArriveLevel3);
    EXPECT_EQ(level3.achievementType, AchievementType::HeroUpgrade);
    EXPECT_EQ(level3.heroId, HeroId::Hero1);
    EXPECT_EQ(level3.heroArriveLevel, 20);
    EXPECT_EQ(level3.unlockHero, HeroId::Hero2);
    EXPECT_EQ(level3.desc, "Reach level 20 with Simon.");

    const AchievementInfo& survival3 = *AchievementConfig::getAchievementInfoById(A::SurvivalTime3);
    EXPECT_EQ(survival3.achievementType, AchievementType::HeroSurvival);
    EXPECT_EQ(survival3.heroId, HeroId::Hero2);
    EXPECT_EQ(survival3.survivalTime, 5);
    EXPECT_EQ(survival3.unlockWeaponItem, WeaponItemType::GuanTou);

    const AchievementInfo& kills = *AchievementConfig::getAchievementInfoById(A::KillMonster1);
    EXPECT_EQ(kills.achievementType, AchievementType::KillMonster);
    // Non is the expected value here: the row names no particular monster and carries only the
    // total of 3000.
    EXPECT_EQ(kills.monsterId, MonsterId::Non);
    EXPECT_EQ(kills.killMonsterAmount, 3000);
    EXPECT_EQ(kills.unlockWeapon, FireManagerType::LightningRod);

    const AchievementInfo& firepits = *AchievementConfig::getAchievementInfoById(A::DestroyCandlestick1);
    EXPECT_EQ(firepits.destroyCandlestickAmount, 20);
    EXPECT_EQ(firepits.unlockWeapon, FireManagerType::Type70Bazooka);

    const AchievementInfo& anyWeapon = *AchievementConfig::getAchievementInfoById(A::WeaponUpgrade4);
    // As with the kill count, no single weapon is named; the row holds just the level to reach.
    EXPECT_EQ(anyWeapon.fireManagerType, FireManagerType::Non);
    EXPECT_EQ(anyWeapon.weaponArriveLevel, 8);
    EXPECT_EQ(anyWeapon.unlockWeaponItem, WeaponItemType::WuFengGangGuan);

    // Weapon items and weapons have separate count fields that happen to share the value 6, so
    // each is read from its own row.
    EXPECT_EQ(AchievementConfig::getAchievementInfoById(A::OwnMaxWeaponItem1)->OwnMaxWeaponItemAmount, 6);
    EXPECT_EQ(AchievementConfig::getAchievementInfoById(A::OwnMaxWeapon1)->OwnMaxWeaponAmount, 6);
    EXPECT_EQ(AchievementConfig::getAchievementInfoById(A::GainGold1)->gainGoldAmount, 1000);

    // The trefoil row also carries a gold amount that its condition ignores.
    const AchievementInfo& trefoil = *AchievementConfig::getAchievementInfoById(A::OwnDropItem1);
    EXPECT_EQ(trefoil.achievementType, AchievementType::OwnDropItem);
    EXPECT_EQ(trefoil.mapPickItemID, MapPickItemID::SanYeCao);
    EXPECT_EQ(trefoil.gainGoldAmount, 1000);
    EXPECT_EQ(trefoil.unlockWeaponItem, WeaponItemType::SiYeCao);
    EXPECT_EQ(trefoil.desc, "Find a Trefoil.");
}

} // namespace
} // namespace cf

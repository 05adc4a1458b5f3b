/*
 * Compares the default unlock list with a written-out copy, row by row and in order. The size is
 * checked first, then each field of each row, and finally the number of hero and map rows.
 * Reordering the table fails the test even when its contents stay the same.
 */
#include "content/UnlockConfig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

namespace cf {
namespace {

// The unlock and hero managers take these rows up in order, and the new
// profile's lists keep that order.
TEST(ContentUnlockConfig, DefaultUnlocksInOrder) {
    // A row fills the one field that its type selects and leaves the others at Non. Comparing all
    // five fields also catches a stray value in a field the type does not use.
    struct Row {
        UnlockType type;
        HeroId hero;
        FireManagerType weapon;
        WeaponItemType item;
        MapId map;
    };
    using W = FireManagerType;
    const Row expected[] = {
        {UnlockType::Hero, HeroId::Hero1, W::Non, WeaponItemType::Non, MapId::Non},
        {UnlockType::Weapon, HeroId::Non, W::DamascusKnife, WeaponItemType::Non, MapId::Non},
        {UnlockType::Weapon, HeroId::Non, W::M1911, WeaponItemType::Non, MapId::Non},
        {UnlockType::Weapon, HeroId::Non, W::MagneticFieldGenerator, WeaponItemType::Non, MapId::Non},
        {UnlockType::Weapon, HeroId::Non, W::Intercoms, WeaponItemType::Non, MapId::Non},
        {UnlockType::Weapon, HeroId::Non, W::AK47, WeaponItemType::Non, MapId::Non},
        {UnlockType::Weapon, HeroId::Non, W::TeslaCoil, WeaponItemType::Non, MapId::Non},
        {UnlockType::WeaponItem, HeroId::Non, W::Non, WeaponItemType::DanYaoBao, MapId::Non},
        {UnlockType::Map, HeroId::Non, W::Non, WeaponItemType::Non, MapId::Grassland},
    };
    const auto& list = UnlockConfig::unlockInfoDefaultList();
    // Must stop the test on a mismatch, since the loop runs to list.size() and indexes expected
    // with the same i.
    ASSERT_EQ(list.size(), std::size(expected));
    for (std::size_t i = 0; i < list.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(list[i].type, expected[i].type);
        EXPECT_EQ(list[i].heroId, expected[i].hero);
        EXPECT_EQ(list[i].fireManagerType, expected[i].weapon);
        EXPECT_EQ(list[i].weaponItemType, expected[i].item);
        EXPECT_EQ(list[i].mapId, expected[i].map);
    }
    auto countType = [&](UnlockType type) {
        return std::count_if(list.begin(), list.end(), [&](const UnlockInfo& u) { return u.type == type; });
    };
    // One hero and one map are expected among the nine rows; the rest are six weapons and one
    // item.
    EXPECT_EQ(countType(UnlockType::Hero), 1);
    EXPECT_EQ(countType(UnlockType::Map), 1);
}

} // namespace
} // namespace cf

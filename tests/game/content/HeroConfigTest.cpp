/*
 * Pins the hero table: which ids have a row, the order of the rows, the starting weapons and the
 * numbers behind the special properties. The lookup is checked with present and absent ids, and
 * the other tests walk the list itself. Names, prices and paths are compared exactly, so a balance
 * or text change in the table needs the same change here.
 */
#include "content/HeroConfig.h"

#include <gtest/gtest.h>

#include <iterator>

namespace cf {
namespace {

TEST(ContentHeroConfig, LookupFindsRowsAndRejectsAbsentHeroes) {
    const HeroInfo* simon = HeroConfig::getHeroInfoById(HeroId::Hero1);
    ASSERT_NE(simon, nullptr);
    EXPECT_EQ(simon->name, "Simon");
    EXPECT_EQ(simon->price, 0);
    EXPECT_EQ(simon->path, "Hero/Hero1_1");
    EXPECT_EQ(simon->defaultFireType, FireManagerType::DamascusKnife);

    EXPECT_EQ(HeroConfig::getHeroInfoById(HeroId::Non), nullptr);
    // Hero9 is a valid enumerator without a row, while 42 lies outside the enumeration. The lookup
    // must return null for both, so a valid id alone does not guarantee a row.
    EXPECT_EQ(HeroConfig::getHeroInfoById(HeroId::Hero9), nullptr);
    EXPECT_EQ(HeroConfig::getHeroInfoById(static_cast<HeroId>(42)), nullptr);
}

// The hero screen lists heroes in table order; each starts with its own weapon.
TEST(ContentHeroConfig, ListOrderNamesAndStartingWeapons) {
    struct Row {
        HeroId id;
        const char* name;
        FireManagerType weapon;
    };
    const Row expected[] = {
        {HeroId::Hero1, "Simon", FireManagerType::DamascusKnife},
        {HeroId::Hero2, "Evan", FireManagerType::MagneticFieldGenerator},
        {HeroId::Hero3, "Carl", FireManagerType::AK47},
        {HeroId::Hero4, "Doctor.J", FireManagerType::HandGrenade},
        {HeroId::Hero5, "Bear", FireManagerType::Intercoms},
        {HeroId::Hero6, "Wang", FireManagerType::M1911},
        {HeroId::Hero7, "Jeff", FireManagerType::LightningRod},
        {HeroId::Hero8, "Kenzo", FireManagerType::Type70Bazooka},
    };
    const auto& list = HeroConfig::list();
    // The sizes must match before the loop, which uses one index for both the table and the
    // expected rows.
    ASSERT_EQ(list.size(), std::size(expected));
    for (std::size_t i = 0; i < list.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(list[i].id, expected[i].id);
        EXPECT_EQ(list[i].name, expected[i].name);
        EXPECT_EQ(list[i].defaultFireType, expected[i].weapon);
        EXPECT_EQ(list[i].maxHp, 100);
        EXPECT_FLOAT_EQ(list[i].moveSpeed, 1.0f);
        // The first hero differs from the rest: he is free and has his own path, as the lookup
        // test checks. The remaining seven share one path and one price.
        if (i > 0) {
            EXPECT_EQ(list[i].path, "Hero/Hero2");
            EXPECT_EQ(list[i].price, 111);
        }
    }
}

// Evan's property is one more projectile; every other hero gains +10 % max
// health per level, capped at +50 %, whatever the description says.
TEST(ContentHeroConfig, SpecialPropertiesFollowTheNumbersNotTheTexts) {
    for (const HeroInfo& hero : HeroConfig::list()) {
        SCOPED_TRACE(hero.name);
        // The increase and its cap are fractions, not whole percentages: 0.1 per level reaches the
        // cap of 0.5 after five increases, since 5 x 0.1 = 0.5.
        const HeroSpecialProperty& p = hero.heroSpecialProperty;
        if (hero.id == HeroId::Hero2) {
            EXPECT_FLOAT_EQ(p.eachLevelHpIncreasePercent, 0.0f);
            EXPECT_FLOAT_EQ(p.eachLevelHpIncreasePercentMax, 0.0f);
            // The extra projectile replaces the health bonus, so both health fields have to be
            // zero for this hero.
            EXPECT_EQ(p.fireManagerFireAmountIncrease, 1);
        } else {
            EXPECT_FLOAT_EQ(p.eachLevelHpIncreasePercent, 0.1f);
            EXPECT_FLOAT_EQ(p.eachLevelHpIncreasePercentMax, 0.5f);
            EXPECT_EQ(p.fireManagerFireAmountIncrease, 0);
        }
    }
    // The colour markup is part of the stored text and is compared with it.
    EXPECT_EQ(HeroConfig::getHeroInfoById(HeroId::Hero2)->desc,
              "Permanent +1 projectile <color=#90ff00>(all weapons)</color>.");
}

} // namespace
} // namespace cf

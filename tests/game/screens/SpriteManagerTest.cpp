/*
 * Checks which picture the sprite registry returns for items, talents, heroes, weapons, maps,
 * achievements and book pages. The fixture makes sure the registry exists, a table pairs each
 * lookup's result with the picture name it should have, and one loop compares them. Rows lean
 * towards the places where a shifted table would show: first and last identifiers, identifiers
 * with no picture, and several that share one.
 */
#include "MenuFixture.h"

#include "engine/render/Sprite.h"
#include "screens/SpriteManager.h"

#include <gtest/gtest.h>

#include <string>

namespace cf {
namespace {

// The registry as the game authors it: each identifier's row holds the
// picture of that identifier, and the identifiers the screens show nothing
// for have no picture.
class SpriteManagerTest : public menutest::MenuTest {
protected:
    const SpriteManager& registry() {
        // Instantiated only when there is no instance yet, so a registry already in place is used
        // as it is and a second one is never added here.
        if (!SpriteManager::instance()) scene.instantiate(eng::Resources::load(kSpriteManagerPath));
        return *SpriteManager::instance();
    }
};

TEST_F(SpriteManagerTest, EveryLookupGivesThePictureNamedForItsIdentifier) {
    const SpriteManager& r = registry();
    struct Case {
        const char* what;
        // The lookup's result, taken while the table is built. All lookups have therefore run
        // before the first comparison.
        const eng::Sprite* got;
        const char* picture; // "": none
    };
    // Variants of a picture differ by suffix: locked ones end in _locked, evolved weapons in
    // _super and chosen achievements in _choose. Book pages for weapons and items reuse those
    // icons, while the pick-up pages here have icon_book_ pictures of their own.
    const Case cases[] = {
        {"first item", r.getWeaponItemIconSprite(WeaponItemType::DanYaoBao), "icon_item_danyaobao"},
        {"last item", r.getWeaponItemIconSprite(WeaponItemType::ShenShangXianSu), "icon_item_shenshangxiansu"},
        {"no item", r.getWeaponItemIconSprite(WeaponItemType::Non), ""},
        {"last talent with a row", r.getTalentIconSprite(TalentId::JinBiHuoQuLiang), "icon_talent_jinbihuoquliang"},
        {"talent without a row", r.getTalentIconSprite(TalentId::ZuZhou), ""},
        {"ninth hero", r.getHeroIconSprite(HeroId::Hero9), "icon_hero9"},
        {"locked hero cell", r.getHeroUIHeroLockSprite(HeroId::Hero3), "icon_hero3_locked"},
        {"last weapon", r.getHeroUIWeaponUnlockSprite(FireManagerType::HandGrenade), "icon_weapon_handgrenade"},
        {"locked weapon", r.getHeroUIWeaponLockSprite(FireManagerType::AK47), "icon_weapon_ak47_locked"},
        {"evolved knife", r.getSuperWeaponUnlockSprite(FireManagerType::DamascusKnife),
         "icon_weapon_damascusknife_super"},
        {"no other weapon evolves", r.getSuperWeaponUnlockSprite(FireManagerType::TeslaCoil), ""},
        {"Grassland has its own picture", r.getMapBigIcon(MapId::Grassland), "icon_map_big_grassland"},
        {"Snow shares the wilds", r.getMapBigIcon(MapId::Snow), "icon_map_big_wilds"},
        {"Library shares the wilds", r.getMapBigIcon(MapId::Library), "icon_map_big_wilds"},
        {"Factory's small picture", r.getMapLittleIcon(MapId::Factory), "icon_map_little_wilds"},
        {"no map", r.getMapBigIcon(MapId::Non), ""},
        {"last achievement", r.getAchievementUnlockNormalIcon(AchievementID::OwnDropItem1), "icon_ach16"},
        {"chosen achievement", r.getAchievementUnlockChooseIcon(AchievementID::SurvivalTime1), "icon_ach4_choose"},
        {"locked achievement", r.getAchievementLockNormalIcon(AchievementID::KillMonster1), "icon_ach6_locked"},
        {"achievement hero badge is Hero2's", r.getAchievementUnlockHeroIcon(HeroId::Hero2), "icon_hero2"},
        {"no badge for Hero1", r.getAchievementUnlockHeroIcon(HeroId::Hero1), ""},
        {"first weapon page", r.getBookUISprite(BookId::DamascusKnife), "icon_weapon_damascusknife"},
        {"first item page", r.getBookUISprite(BookId::DanYaoBao), "icon_item_danyaobao"},
        {"last item page", r.getBookUISprite(BookId::JinKuYaoShi), "icon_item_jinkuyaoshi"},
        {"experience page", r.getBookUISprite(BookId::Exp), "icon_book_exp"},
        {"magnet page", r.getBookUISprite(BookId::XiYinQi), "icon_book_magnet"},
        {"last pick-up page", r.getBookUISprite(BookId::SanYeCao), "icon_book_clover"},
        {"results badge", r.getFailUIAchievementIconSprite(AchievementID::GainGold1), "icon_ach15"},
    };
    for (const Case& c : cases) {
        // Adds the row's label to a failure, since the checks below are the same lines for every
        // row.
        SCOPED_TRACE(c.what);
        if (*c.picture == '\0') {
            EXPECT_EQ(c.got, nullptr);
        } else {
            // Fatal, because the next line reads through the pointer. A missing picture therefore
            // ends the test and leaves the later rows unchecked, whereas a wrong name is reported
            // and the loop goes on.
            ASSERT_NE(c.got, nullptr) << "the atlas lacks " << c.picture;
            EXPECT_EQ(c.got->name, c.picture);
        }
    }
}

} // namespace
} // namespace cf

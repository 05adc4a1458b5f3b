/*
 * Checks that the sprite registry turns a game id into the right picture, or into null where the
 * id has none. A test fills the registry's lists with numbered pictures through registry(), which
 * then builds the lookup maps. Because each picture's name is its number, positionOf() turns a
 * returned sprite back into the list position it came from. One test walks the rule of each lookup
 * with full lists, the other uses short, empty and holed lists.
 */
#include "screens/SpriteManager.h"
#include "engine/core/EngineContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

namespace cf {
namespace {

// Thirty-two distinct pictures; a list of n takes the first n, so a lookup's
// result names the list position it came from.
struct Pictures {
    // The lists hold pointers into this array, so the pictures have to stay where they are for as
    // long as a registry is asked for them.
    std::array<eng::Sprite, 32> sprites;
    Pictures() {
        for (size_t i = 0; i < sprites.size(); ++i) sprites[i].name = std::to_string(i);
    }
    // n may be at most 32, the size of the array; there is no check.
    SpriteManager::SpriteList first(size_t n) const {
        SpriteManager::SpriteList list;
        for (size_t i = 0; i < n; ++i) list.push_back(&sprites[i]);
        return list;
    }
    // The names are the numbers the constructor wrote, so stoi gives the position back; -1 stands
    // for no picture, which no real position can equal.
    int positionOf(const eng::Sprite* s) const { return s ? std::stoi(s->name) : -1; }
};

class SpriteManagerTest : public ::testing::Test {
protected:
    SpriteManager& registry(const std::function<void(SpriteManager&)>& setLists) {
        eng::GameObject* o = scene.createObject("SpriteManager");
        // The lists are the template's, set before the registry wakes.
        auto* sprites = o->addComponent<SpriteManager>();
        setLists(*sprites);
        // The maps are made from the lists, so this has to come after setLists(); a list changed
        // later would need another call.
        sprites->buildMaps();
        return *sprites;
    }
    eng::ScopedEngineContext context;
    eng::Scene scene;
    Pictures pictures;
};

TEST_F(SpriteManagerTest, EachLookupTakesItsListPositionByTheListsRule) {
    SpriteManager& r = registry([&](SpriteManager& s) {
        s.weaponItemIconList = pictures.first(16);
        s.talentIconList = pictures.first(19); // longer than its rule: 15..19 still have no picture
        s.heroIconList = pictures.first(9);
        s.heroUIWeaponUnlockIconList = pictures.first(9);
        s.superWeaponUnlockIconList = pictures.first(2);
        s.mapBigIconList = pictures.first(6);
        s.mapLittleIconList = pictures.first(2);
        s.achievementUnlockNormalIconList = pictures.first(16);
        s.achievementUnlockHeroIconList = pictures.first(3);
        s.bookUISpriteList = pictures.first(32);
        s.failUIHeroIconSpriteList = pictures.first(9);
        // The map lists take at most the first six pictures, so number 31 cannot be mistaken for a
        // map's own icon.
        s.mapLockSprite = &pictures.sprites[31];
    });
    struct Case {
        const char* what;
        const eng::Sprite* got;
        int position; // -1: no picture
    };
    // The positions show where a lookup is not a plain index. In the book list the item pages end
    // at 22 and experience sits at 25, so places 23 and 24 belong to no page here; several maps
    // share position 1, and Hero2's badge is at 0.
    const Case cases[] = {
        {"first item", r.getWeaponItemIconSprite(WeaponItemType::DanYaoBao), 0},
        {"last item", r.getWeaponItemIconSprite(WeaponItemType::ShenShangXianSu), 15},
        {"no item", r.getWeaponItemIconSprite(WeaponItemType::Non), -1},
        {"last talent with a row", r.getTalentIconSprite(TalentId::JinBiHuoQuLiang), 13},
        {"talent without a row", r.getTalentIconSprite(TalentId::ZuZhou), -1},
        {"ninth hero", r.getHeroIconSprite(HeroId::Hero9), 8},
        {"last weapon", r.getHeroUIWeaponUnlockSprite(FireManagerType::HandGrenade), 8},
        {"evolved knife", r.getSuperWeaponUnlockSprite(FireManagerType::DamascusKnife), 0},
        {"no other weapon evolves", r.getSuperWeaponUnlockSprite(FireManagerType::TeslaCoil), -1},
        {"Grassland has its own picture", r.getMapBigIcon(MapId::Grassland), 0},
        {"Snow shares the second", r.getMapBigIcon(MapId::Snow), 1},
        {"Library shares the second", r.getMapBigIcon(MapId::Library), 1},
        {"Factory shares the second", r.getMapLittleIcon(MapId::Factory), 1},
        {"locked map, whatever the map", r.getMapLockIcon(MapId::Desert), 31},
        {"locked map of none", r.getMapLockIcon(MapId::Non), 31},
        {"last achievement", r.getAchievementUnlockNormalIcon(AchievementID::OwnDropItem1), 15},
        {"achievement hero badge is Hero2's", r.getAchievementUnlockHeroIcon(HeroId::Hero2), 0},
        {"no badge for Hero1", r.getAchievementUnlockHeroIcon(HeroId::Hero1), -1},
        {"last item page", r.getBookUISprite(BookId::JinKuYaoShi), 22},
        {"experience page skips two places", r.getBookUISprite(BookId::Exp), 25},
        {"last pick-up page", r.getBookUISprite(BookId::SanYeCao), 31},
        {"results hero 2", r.getFailUIHeroIconSprite(HeroId::Hero2), 1},
        {"results has only two heroes", r.getFailUIHeroIconSprite(HeroId::Hero3), -1},
    };
    for (const Case& c : cases) EXPECT_EQ(pictures.positionOf(c.got), c.position) << c.what;
}

TEST_F(SpriteManagerTest, ShortListsAndMissingPicturesLeaveTheirKeysWithoutAPicture) {
    SpriteManager& r = registry([&](SpriteManager& s) {
        s.weaponItemIconList = pictures.first(3);
        // The list keeps its length of three, so the pictures around the gap keep their positions.
        s.weaponItemIconList[1] = nullptr;       // a name the atlas lacks
        // Twenty-four pictures fill places 0 to 23: the last item page at 22 still has one,
        // experience at 25 does not.
        s.bookUISpriteList = pictures.first(24); // reaches no pick-up page
        // One picture fills place 0 alone, while Snow looks at place 1.
        s.mapBigIconList = pictures.first(1);
    });
    EXPECT_EQ(pictures.positionOf(r.getWeaponItemIconSprite(WeaponItemType::DanYaoBao)), 0);
    EXPECT_EQ(r.getWeaponItemIconSprite(WeaponItemType::FangDanYi), nullptr);
    EXPECT_EQ(r.getWeaponItemIconSprite(WeaponItemType::GuanTou), nullptr);
    EXPECT_EQ(r.getBookUISprite(BookId::Exp), nullptr);
    EXPECT_EQ(pictures.positionOf(r.getBookUISprite(BookId::JinKuYaoShi)), 22);
    EXPECT_EQ(r.getMapBigIcon(MapId::Snow), nullptr);
    EXPECT_EQ(r.getTalentIconSprite(TalentId::LiLiang), nullptr); // an empty list
    // No lock picture was set in this test, so the lock lookup has nothing to give either.
    EXPECT_EQ(r.getMapLockIcon(MapId::Cave), nullptr);
}

} // namespace
} // namespace cf

// The icon registry's picture lists, by the cooked sprite names. The art
// cooker's menu families draw every name used here.
#include "authored/MenuScreens.h"
#include "authored/MenuUi.h"
#include "content/AchievementID.h"
#include "content/EnumNames.h"
#include "content/FireManagerType.h"
#include "content/HeroId.h"
#include "content/TalentId.h"
#include "content/WeaponItemType.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "screens/SpriteManager.h"

#include <cctype>

namespace cf {
namespace {

template <class E>
using Pictures = SpriteManager::Pictures<E>;

// The cast to unsigned char matters: std::tolower is undefined for negative values other than EOF,
// which a plain char can hold.
std::string lower(std::string_view name) {
    std::string out(name);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

template <class E>
constexpr int value(E e) {
    return static_cast<int>(e);
}

// Rows first..last, each "<prefix><enumerator in lower case><suffix>".
template <class E, class Key = E>
void byName(Pictures<Key>& rows, const std::string& prefix, E first, E last, const std::string& suffix = "",
            int keyOffset = 0) {
    // Both ends are included and each value between them is visited, so the enumeration must have
    // no gaps in the range. The name is taken from E, while the row is stored under Key, shifted
    // by keyOffset; this lets one enumeration's pictures fill a table keyed by another.
    for (int v = value(first); v <= value(last); ++v)
        rows.set(static_cast<Key>(v + keyOffset), menuUi::art(prefix + lower(enumName(static_cast<E>(v))) + suffix));
}

// Rows first..last, each "<prefix><value><suffix>".
template <class E>
void numbered(Pictures<E>& rows, const std::string& prefix, E first, E last, const std::string& suffix = "") {
    // The number in the picture's name is the enumerator's value, so renumbering the enumeration
    // changes which picture is asked for. Value 3 with the prefix "icon_hero" and the suffix
    // "_locked" gives "icon_hero3_locked".
    for (int v = value(first); v <= value(last); ++v)
        rows.set(static_cast<E>(v), menuUi::art(prefix + std::to_string(v) + suffix));
}

// Fills the tables of one SpriteManager component. Several tables deliberately name the same
// pictures, such as heroIcons and heroUnlockIcons, so a new hero needs the end of all three hero
// ranges moved.
eng::GameObject* buildSpriteManager(eng::Scene& scene) {
    eng::GameObject* root = scene.createObject("SpriteManager");
    auto* s = root->addComponent<SpriteManager>();
    using menuUi::art;
    using A = AchievementID;
    using F = FireManagerType;
    using W = WeaponItemType;
    byName(s->weaponItemIcons, "icon_item_", W::DanYaoBao, W::ShenShangXianSu);
    byName(s->talentIcons, "icon_talent_", TalentId::LiLiang, TalentId::JinBiHuoQuLiang); // 15..19 have no row
    numbered(s->heroIcons, "icon_hero", HeroId::Hero1, HeroId::Hero9);
    numbered(s->heroUnlockIcons, "icon_hero", HeroId::Hero1, HeroId::Hero9);
    numbered(s->heroLockIcons, "icon_hero", HeroId::Hero1, HeroId::Hero9, "_locked");
    byName(s->heroUIWeaponUnlockIcons, "icon_weapon_", F::DamascusKnife, F::HandGrenade);
    byName(s->heroUIWeaponLockIcons, "icon_weapon_", F::DamascusKnife, F::HandGrenade, "_locked");
    s->superWeaponUnlockIcons.set(F::DamascusKnife, art("icon_weapon_damascusknife_super"));
    // Grassland has its own pictures; the other five maps share one.
    for (MapId map : {MapId::Grassland, MapId::Library, MapId::Desert, MapId::Snow, MapId::Cave, MapId::Factory}) {
        // The stem is shared by the big and the little picture, so a map that gets its own art
        // needs both drawn.
        const char* stem = map == MapId::Grassland ? "grassland" : "wilds";
        s->mapBigIcons.set(map, art(std::string("icon_map_big_") + stem));
        s->mapLittleIcons.set(map, art(std::string("icon_map_little_") + stem));
    }
    numbered(s->achievementUnlockNormalIcons, "icon_ach", A::HeroArriveLevel1, A::OwnDropItem1);
    numbered(s->achievementUnlockChooseIcons, "icon_ach", A::HeroArriveLevel1, A::OwnDropItem1, "_choose");
    numbered(s->achievementLockNormalIcons, "icon_ach", A::HeroArriveLevel1, A::OwnDropItem1, "_locked");
    s->achievementUnlockHeroIcons.set(HeroId::Hero2, art("icon_hero2"));
    // The book's weapon and item pages show the weapon and item icons.
    constexpr int kFirstItemPage = static_cast<int>(BookId::DanYaoBao) - static_cast<int>(W::DanYaoBao);
    // No offset is passed, so a weapon's page must have the same number in BookId as the weapon
    // has in FireManagerType.
    byName<F, BookId>(s->bookUISprites, "icon_weapon_", F::DamascusKnife, F::HandGrenade);
    // The offset moves item numbers onto their pages. If DanYaoBao were 1 as an item and 21 as a
    // page, the offset would be 20 and item 4 would land on page 24. Both enumerations must
    // therefore list these items in the same order. The range stops at JinKuYaoShi, whereas
    // weaponItemIcons runs to ShenShangXianSu.
    byName<W, BookId>(s->bookUISprites, "icon_item_", W::DanYaoBao, W::JinKuYaoShi, "", kFirstItemPage);
    // Listed by hand because some picture names differ from the enumerators, as with XiYinQi and
    // "icon_book_magnet".
    const std::pair<BookId, const char*> pickupPages[] = {
        {BookId::Exp, "icon_book_exp"},         {BookId::Gold, "icon_book_gold"},
        {BookId::Purse, "icon_book_purse"},     {BookId::BigPurse, "icon_book_bigpurse"},
        {BookId::XiYinQi, "icon_book_magnet"},  {BookId::JiTui, "icon_book_chickenleg"},
        {BookId::SanYeCao, "icon_book_clover"},
    };
    for (const auto& [page, name] : pickupPages) s->bookUISprites.set(page, art(name));
    numbered(s->failUIAchievementIcons, "icon_ach", A::HeroArriveLevel1, A::OwnDropItem1);
    return root;
}

} // namespace

void registerMenuSprites() { eng::Resources::add(kSpriteManagerPath, &buildSpriteManager); }

} // namespace cf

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

using SpriteList = SpriteManager::SpriteList;

// The cast to unsigned char is needed because std::tolower is undefined for negative values, which
// a plain char can hold.
std::string lower(std::string_view name) {
    std::string out(name);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// "<prefix><enumerator in lower case><suffix>" for values first..last.
template <class E>
SpriteList byName(const std::string& prefix, int first, int last, const std::string& suffix = "") {
    // Both ends are included, so the picture of value v sits at index v - first: 1..16 gives 16
    // entries with value 1 at index 0. A last below first gives an empty list.
    SpriteList list;
    for (int v = first; v <= last; ++v)
        list.push_back(menuUi::art(prefix + lower(enumName(static_cast<E>(v))) + suffix));
    return list;
}

// Works like byName with the number itself in the name: ("icon_ach", 1, 16, "_choose") runs from
// icon_ach1_choose to icon_ach16_choose, number k at index k - first.
SpriteList numbered(const std::string& prefix, int first, int last, const std::string& suffix = "") {
    SpriteList list;
    for (int k = first; k <= last; ++k) list.push_back(menuUi::art(prefix + std::to_string(k) + suffix));
    return list;
}

// Takes a by value, so the caller's list stays as it was; b's entries follow a's in order.
SpriteList concat(SpriteList a, const SpriteList& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Makes one object carrying a SpriteManager and fills its lists by position, so the order of the
// names here decides which picture an index gives.
eng::GameObject* buildSpriteManager(eng::Scene& scene) {
    eng::GameObject* root = scene.createObject("SpriteManager");
    auto* sprites = root->addComponent<SpriteManager>();
    using menuUi::art;
    // These are inclusive last values, not sizes of zero-based ranges; raising one also needs art
    // under the new names.
    constexpr int kItems = 16, kTalents = 14, kWeapons = 9, kHeroes = 9, kAchievements = 16;
    sprites->weaponItemIconList = byName<WeaponItemType>("icon_item_", 1, kItems);
    sprites->talentIconList = byName<TalentId>("icon_talent_", 1, kTalents);
    sprites->heroIconList = numbered("icon_hero", 1, kHeroes);
    sprites->heroUnlockIconList = numbered("icon_hero", 1, kHeroes);
    // Covers the same range as the unlocked list, so one index picks both faces of the same hero.
    sprites->heroLockIconList = numbered("icon_hero", 1, kHeroes, "_locked");
    sprites->heroUIWeaponUnlockIconList = byName<FireManagerType>("icon_weapon_", 1, kWeapons);
    sprites->heroUIWeaponLockIconList = byName<FireManagerType>("icon_weapon_", 1, kWeapons, "_locked");
    sprites->superWeaponUnlockIconList = {art("icon_weapon_damascusknife_super")};
    sprites->superWeaponLockIconList = {art("icon_weapon_damascusknife_super_locked")};
    sprites->mapBigIconList = {art("icon_map_big_grassland"), art("icon_map_big_wilds")};
    sprites->mapLittleIconList = {art("icon_map_little_grassland"), art("icon_map_little_wilds")};
    sprites->mapLockSprite = art("icon_map_locked");
    sprites->achievementUnlockNormalIconList = numbered("icon_ach", 1, kAchievements);
    sprites->achievementUnlockChooseIconList = numbered("icon_ach", 1, kAchievements, "_choose");
    sprites->achievementLockNormalIconList = numbered("icon_ach", 1, kAchievements, "_locked");
    sprites->achievementUnlockHeroIconList = {art("icon_hero2")};
    // Pages 1..23 (the weapons, then the items up to the vault key), two
    // unused places, then the pick-up pages 24..30.
    SpriteList book =
        concat(byName<FireManagerType>("icon_weapon_", 1, kWeapons), byName<WeaponItemType>("icon_item_", 1, 14));
    // The joined lists hold 9 + 14 = 23 pictures at indices 0..22. The two nulls take 23 and 24,
    // which puts icon_book_exp at 25 and icon_book_clover at 31.
    book.push_back(nullptr);
    book.push_back(nullptr);
    for (const char* name : {"icon_book_exp", "icon_book_gold", "icon_book_purse", "icon_book_bigpurse",
                             "icon_book_magnet", "icon_book_chickenleg", "icon_book_clover"})
        book.push_back(art(name));
    sprites->bookUISpriteList = std::move(book);
    sprites->failUIHeroIconSpriteList = {art("icon_hero1"), art("icon_hero2")};
    sprites->failUIAchievementIconSpriteList = numbered("icon_ach", 1, kAchievements);
    return root;
}

} // namespace

// Registers the builder function under the path, not a finished object.
void registerMenuSprites() { eng::Resources::add(kSpriteManagerPath, &buildSpriteManager); }

} // namespace cf

/*
 * Turns the authored picture lists into maps from identifier to sprite and answers the getters
 * from them. awake publishes the instance and calls buildMaps, which empties the maps and refills
 * them by fixed rules through fillRange and fillOne. The getters, apart from the one for the
 * locked map, cast the identifier to its number and go through lookup. No null sprite is stored,
 * so a null answer means the key is absent. A list changed after awake has no effect on those
 * getters until buildMaps runs again.
 */
#include "screens/SpriteManager.h"

namespace cf {
namespace {

using SpriteDic = std::unordered_map<int32_t, const eng::Sprite*>;
using SpriteList = SpriteManager::SpriteList;

// Keys first..last, key k taken from list[k + offset]; positions the list
// lacks, and null pictures, leave the key absent.
void fillRange(SpriteDic& dic, const SpriteList& list, int32_t first, int32_t last, int32_t offset) {
    for (int32_t k = first; k <= last; ++k) {
        // With offset -1, key 1 reads list[0] and key 16 reads list[15]. A list of only 10
        // pictures then fills keys 1..10 and leaves 11..16 absent.
        int32_t at = k + offset;
        // The test for a negative index has to come before list[at], where it would convert to a
        // huge unsigned position.
        if (at < 0 || at >= static_cast<int32_t>(list.size()) || !list[at]) continue;
        dic[k] = list[at];
    }
}

// One key from one position, for lists that do not run in step with the identifiers. A missing or
// null picture leaves the key absent, as in fillRange.
void fillOne(SpriteDic& dic, const SpriteList& list, int32_t key, size_t at) {
    if (at < list.size() && list[at]) dic[key] = list[at];
}

} // namespace

void SpriteManager::awake() {
    _instance = this;
    // The lists must be filled by now, since the maps copy their pointers here.
    buildMaps();
}

void SpriteManager::onDestroy() {
    // Cleared only while it still points here, so destroying an older instance does not unset a
    // newer one.
    if (_instance.get() == this) _instance = nullptr;
}

void SpriteManager::buildMaps() {
    // Emptying first matters on a rebuild: the fill steps skip missing pictures, so an old entry
    // would otherwise stay. A new map has to be added to this list too.
    for (SpriteDic* dic :
         {&_weaponItemIconDic, &_talentIconDic, &_heroIconDic, &_heroUnlockIconDic, &_heroLockIconDic,
          &_heroUIWeaponUnlockIconDic, &_heroUIWeaponLockIconDic, &_superWeaponUnlockIconDic, &_superWeaponLockIconDic,
          &_mapBigIconDic, &_mapLittleIconDic, &_achievementUnlockNormalIconDic, &_achievementUnlockChooseIconDic,
          &_achievementLockNormalIconDic, &_achievementUnlockHeroIconDic, &_bookUISpriteDic, &_failUIHeroIconSpriteDic,
          &_failUIAchievementIconSpriteDic})
        dic->clear();

    // The numbers start at 1 and the positions at 0, hence the offset of -1.
    fillRange(_weaponItemIconDic, weaponItemIconList, 1, 16, -1);
    fillRange(_talentIconDic, talentIconList, 1, 14, -1); // talents 15..19 have no row and no picture
    fillRange(_heroIconDic, heroIconList, 1, 9, -1);
    fillRange(_heroUnlockIconDic, heroUnlockIconList, 1, 9, -1);
    fillRange(_heroLockIconDic, heroLockIconList, 1, 9, -1);
    fillRange(_heroUIWeaponUnlockIconDic, heroUIWeaponUnlockIconList, 1, 9, -1);
    fillRange(_heroUIWeaponLockIconDic, heroUIWeaponLockIconList, 1, 9, -1);
    // Only this one weapon gets a key; the getter gives null for the others.
    fillOne(_superWeaponUnlockIconDic, superWeaponUnlockIconList, static_cast<int32_t>(FireManagerType::DamascusKnife),
            0);
    fillOne(_superWeaponLockIconDic, superWeaponLockIconList, static_cast<int32_t>(FireManagerType::DamascusKnife), 0);
    // Grassland has its own pictures; the other five maps share the second.
    fillOne(_mapBigIconDic, mapBigIconList, static_cast<int32_t>(MapId::Grassland), 0);
    fillOne(_mapLittleIconDic, mapLittleIconList, static_cast<int32_t>(MapId::Grassland), 0);
    // Relies on the maps from Library to Factory having consecutive numbers. A map numbered
    // outside that span gets no picture from this loop.
    for (int32_t k = static_cast<int32_t>(MapId::Library); k <= static_cast<int32_t>(MapId::Factory); ++k) {
        fillOne(_mapBigIconDic, mapBigIconList, k, 1);
        fillOne(_mapLittleIconDic, mapLittleIconList, k, 1);
    }
    // These three lists share one order, so a position means the same achievement in each.
    fillRange(_achievementUnlockNormalIconDic, achievementUnlockNormalIconList, 1, 16, -1);
    fillRange(_achievementUnlockChooseIconDic, achievementUnlockChooseIconList, 1, 16, -1);
    fillRange(_achievementLockNormalIconDic, achievementLockNormalIconList, 1, 16, -1);
    fillOne(_achievementUnlockHeroIconDic, achievementUnlockHeroIconList, static_cast<int32_t>(HeroId::Hero2), 0);
    // Book pages 1..23 (weapons and items) sit at k - 1; the pick-up pages
    // 24..30 skip two positions and sit at k + 1.
    fillRange(_bookUISpriteDic, bookUISpriteList, 1, 23, -1);
    // Key 24 reads list[25] and key 30 reads list[31], so the list needs 32 entries to fill every
    // page. The two ranges share no key, so neither overwrites the other.
    fillRange(_bookUISpriteDic, bookUISpriteList, 24, 30, +1);
    // These two heroes are the only keys; any other hero gives null.
    fillOne(_failUIHeroIconSpriteDic, failUIHeroIconSpriteList, static_cast<int32_t>(HeroId::Hero1), 0);
    fillOne(_failUIHeroIconSpriteDic, failUIHeroIconSpriteList, static_cast<int32_t>(HeroId::Hero2), 1);
    fillRange(_failUIAchievementIconSpriteDic, failUIAchievementIconSpriteList, 1, 16, -1);
}

// Uses find because operator[] would insert a null entry for an unknown key and cannot be called
// on a const map.
const eng::Sprite* SpriteManager::lookup(const SpriteDic& dic, int32_t key) {
    auto it = dic.find(key);
    return it == dic.end() ? nullptr : it->second;
}

// clang-format off
const eng::Sprite* SpriteManager::getWeaponItemIconSprite(WeaponItemType t) const { return lookup(_weaponItemIconDic, static_cast<int32_t>(t)); }
const eng::Sprite* SpriteManager::getTalentIconSprite(TalentId id) const { return lookup(_talentIconDic, static_cast<int32_t>(id)); }
const eng::Sprite* SpriteManager::getHeroIconSprite(HeroId id) const { return lookup(_heroIconDic, static_cast<int32_t>(id)); }
const eng::Sprite* SpriteManager::getHeroUIHeroUnlockSprite(HeroId id) const { return lookup(_heroUnlockIconDic, static_cast<int32_t>(id)); }
const eng::Sprite* SpriteManager::getHeroUIHeroLockSprite(HeroId id) const { return lookup(_heroLockIconDic, static_cast<int32_t>(id)); }
const eng::Sprite* SpriteManager::getHeroUIWeaponUnlockSprite(FireManagerType t) const { return lookup(_heroUIWeaponUnlockIconDic, static_cast<int32_t>(t)); }
const eng::Sprite* SpriteManager::getHeroUIWeaponLockSprite(FireManagerType t) const { return lookup(_heroUIWeaponLockIconDic, static_cast<int32_t>(t)); }
const eng::Sprite* SpriteManager::getSuperWeaponUnlockSprite(FireManagerType t) const { return lookup(_superWeaponUnlockIconDic, static_cast<int32_t>(t)); }
const eng::Sprite* SpriteManager::getSuperWeaponLockSprite(FireManagerType t) const { return lookup(_superWeaponLockIconDic, static_cast<int32_t>(t)); }
// The maps that share the second picture get the same pointer back.
const eng::Sprite* SpriteManager::getMapBigIcon(MapId id) const { return lookup(_mapBigIconDic, static_cast<int32_t>(id)); }
const eng::Sprite* SpriteManager::getMapLittleIcon(MapId id) const { return lookup(_mapLittleIconDic, static_cast<int32_t>(id)); }
// Ignores the identifier and the maps: the field is returned as set, or null if it never was.
const eng::Sprite* SpriteManager::getMapLockIcon(MapId) const { return mapLockSprite; }
const eng::Sprite* SpriteManager::getAchievementUnlockNormalIcon(AchievementID id) const { return lookup(_achievementUnlockNormalIconDic, static_cast<int32_t>(id)); }
const eng::Sprite* SpriteManager::getAchievementUnlockChooseIcon(AchievementID id) const { return lookup(_achievementUnlockChooseIconDic, static_cast<int32_t>(id)); }
const eng::Sprite* SpriteManager::getAchievementLockNormalIcon(AchievementID id) const { return lookup(_achievementLockNormalIconDic, static_cast<int32_t>(id)); }
const eng::Sprite* SpriteManager::getAchievementUnlockHeroIcon(HeroId id) const { return lookup(_achievementUnlockHeroIconDic, static_cast<int32_t>(id)); }
const eng::Sprite* SpriteManager::getBookUISprite(BookId id) const { return lookup(_bookUISpriteDic, static_cast<int32_t>(id)); }
const eng::Sprite* SpriteManager::getFailUIHeroIconSprite(HeroId id) const { return lookup(_failUIHeroIconSpriteDic, static_cast<int32_t>(id)); }
const eng::Sprite* SpriteManager::getFailUIAchievementIconSprite(AchievementID id) const { return lookup(_failUIAchievementIconSpriteDic, static_cast<int32_t>(id)); }
// clang-format on

} // namespace cf

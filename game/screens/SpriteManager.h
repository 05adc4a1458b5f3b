#pragma once
#include "content/AchievementID.h"
#include "content/BookId.h"
#include "content/FireManagerType.h"
#include "content/HeroId.h"
#include "content/MapId.h"
#include "content/TalentId.h"
#include "content/WeaponItemType.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace eng {
struct Sprite;
}

namespace cf {

// The one place screens find the pictures of game things by identifier. The
// authored lists (set by the template, in a fixed order) are turned into maps
// when the registry is created; a lookup gives the picture or null. A null
// entry in a list, or a list too short for its rule, leaves those keys absent.
// Lives for the whole program; the maps never change after creation.
class SpriteManager : public eng::Component {
public:
    using SpriteList = std::vector<const eng::Sprite*>;

    static SpriteManager* instance() { return _instance.get(); }

    // Editor-set picture lists, in enumeration order unless noted.
    SpriteList weaponItemIconList;              // WeaponItemType 1..16
    SpriteList talentIconList;                  // TalentId 1..14
    SpriteList heroIconList;                    // HeroId 1..9, large portraits
    SpriteList heroUnlockIconList;              // HeroId 1..9, hero cell pictures
    SpriteList heroLockIconList;                // HeroId 1..9, locked cell pictures
    SpriteList heroUIWeaponUnlockIconList;      // FireManagerType 1..9
    SpriteList heroUIWeaponLockIconList;        // FireManagerType 1..9
    SpriteList mapBigIconList;                  // [0] Grassland, [1] every other map
    SpriteList mapLittleIconList;               // [0] Grassland, [1] every other map
    SpriteList achievementUnlockNormalIconList; // AchievementID 1..16
    SpriteList achievementUnlockChooseIconList; // AchievementID 1..16
    SpriteList achievementLockNormalIconList;   // AchievementID 1..16
    SpriteList achievementUnlockHeroIconList;   // [0] Hero2
    // BookId 1..23 at [0..22]; [23] and [24] unused; BookId 24..30 at [25..31].
    SpriteList bookUISpriteList;
    SpriteList failUIHeroIconSpriteList;        // [0] Hero1, [1] Hero2
    SpriteList failUIAchievementIconSpriteList; // AchievementID 1..16
    SpriteList superWeaponLockIconList;         // [0] DamascusKnife
    SpriteList superWeaponUnlockIconList;       // [0] DamascusKnife
    const eng::Sprite* mapLockSprite = nullptr;

    void awake() override;
    void onDestroy() override;

    const eng::Sprite* getWeaponItemIconSprite(WeaponItemType type) const;
    const eng::Sprite* getTalentIconSprite(TalentId id) const;
    const eng::Sprite* getHeroIconSprite(HeroId id) const;
    const eng::Sprite* getHeroUIHeroUnlockSprite(HeroId id) const;
    const eng::Sprite* getHeroUIHeroLockSprite(HeroId id) const;
    const eng::Sprite* getHeroUIWeaponUnlockSprite(FireManagerType type) const;
    const eng::Sprite* getHeroUIWeaponLockSprite(FireManagerType type) const;
    const eng::Sprite* getSuperWeaponUnlockSprite(FireManagerType type) const;
    const eng::Sprite* getSuperWeaponLockSprite(FireManagerType type) const;
    const eng::Sprite* getMapBigIcon(MapId id) const;
    const eng::Sprite* getMapLittleIcon(MapId id) const;
    // The locked-map picture for every map.
    const eng::Sprite* getMapLockIcon(MapId id) const;
    const eng::Sprite* getAchievementUnlockNormalIcon(AchievementID id) const;
    const eng::Sprite* getAchievementUnlockChooseIcon(AchievementID id) const;
    const eng::Sprite* getAchievementLockNormalIcon(AchievementID id) const;
    const eng::Sprite* getAchievementUnlockHeroIcon(HeroId id) const;
    const eng::Sprite* getBookUISprite(BookId id) const;
    const eng::Sprite* getFailUIHeroIconSprite(HeroId id) const;
    const eng::Sprite* getFailUIAchievementIconSprite(AchievementID id) const;

    // The maps, rebuilt from the lists (the template's awake does it once).
    void buildMaps();

private:
    using SpriteDic = std::unordered_map<int32_t, const eng::Sprite*>;
    static const eng::Sprite* lookup(const SpriteDic& dic, int32_t key);

    static inline eng::Ref<SpriteManager> _instance;
    SpriteDic _weaponItemIconDic, _talentIconDic, _heroIconDic, _heroUnlockIconDic, _heroLockIconDic;
    SpriteDic _heroUIWeaponUnlockIconDic, _heroUIWeaponLockIconDic, _superWeaponUnlockIconDic, _superWeaponLockIconDic;
    SpriteDic _mapBigIconDic, _mapLittleIconDic;
    SpriteDic _achievementUnlockNormalIconDic, _achievementUnlockChooseIconDic, _achievementLockNormalIconDic;
    SpriteDic _achievementUnlockHeroIconDic, _bookUISpriteDic, _failUIHeroIconSpriteDic,
        _failUIAchievementIconSpriteDic;
};

} // namespace cf

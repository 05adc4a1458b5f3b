#pragma once
#include "content/AchievementID.h"
#include "content/BookId.h"
#include "content/EnumTable.h"
#include "content/FireManagerType.h"
#include "content/HeroId.h"
#include "content/MapId.h"
#include "content/TalentId.h"
#include "content/WeaponItemType.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
struct Sprite;
}

namespace cf {

// The one place screens find the pictures of game things by identifier. The
// template sets one row per identifier that has a picture; a lookup gives
// that picture or null (Non, the talents without a row, every weapon but the
// knife for the evolved icon, every hero but Hero2 for the achievement
// badge). Lives for the whole program; the rows never change after creation.
class SpriteManager : public eng::Component {
public:
    template <typename E>
    using Pictures = EnumTable<E, const eng::Sprite*>;

    static SpriteManager* instance() { return _instance.get(); }

    // Editor-set.
    Pictures<WeaponItemType> weaponItemIcons;
    Pictures<TalentId> talentIcons;
    Pictures<HeroId> heroIcons;       // large portraits
    Pictures<HeroId> heroUnlockIcons; // hero cell pictures
    Pictures<HeroId> heroLockIcons;   // locked cell pictures
    Pictures<FireManagerType> heroUIWeaponUnlockIcons;
    Pictures<FireManagerType> heroUIWeaponLockIcons;
    Pictures<FireManagerType> superWeaponUnlockIcons;
    Pictures<MapId> mapBigIcons;
    Pictures<MapId> mapLittleIcons;
    Pictures<AchievementID> achievementUnlockNormalIcons;
    Pictures<AchievementID> achievementUnlockChooseIcons;
    Pictures<AchievementID> achievementLockNormalIcons;
    Pictures<HeroId> achievementUnlockHeroIcons; // the hero an achievement gives
    Pictures<BookId> bookUISprites;
    Pictures<AchievementID> failUIAchievementIcons;

    void awake() override;
    void onDestroy() override;

    // clang-format off
    const eng::Sprite* getWeaponItemIconSprite(WeaponItemType type) const { return weaponItemIcons[type]; }
    const eng::Sprite* getTalentIconSprite(TalentId id) const { return talentIcons[id]; }
    const eng::Sprite* getHeroIconSprite(HeroId id) const { return heroIcons[id]; }
    const eng::Sprite* getHeroUIHeroUnlockSprite(HeroId id) const { return heroUnlockIcons[id]; }
    const eng::Sprite* getHeroUIHeroLockSprite(HeroId id) const { return heroLockIcons[id]; }
    const eng::Sprite* getHeroUIWeaponUnlockSprite(FireManagerType type) const { return heroUIWeaponUnlockIcons[type]; }
    const eng::Sprite* getHeroUIWeaponLockSprite(FireManagerType type) const { return heroUIWeaponLockIcons[type]; }
    const eng::Sprite* getSuperWeaponUnlockSprite(FireManagerType type) const { return superWeaponUnlockIcons[type]; }
    const eng::Sprite* getMapBigIcon(MapId id) const { return mapBigIcons[id]; }
    const eng::Sprite* getMapLittleIcon(MapId id) const { return mapLittleIcons[id]; }
    const eng::Sprite* getAchievementUnlockNormalIcon(AchievementID id) const { return achievementUnlockNormalIcons[id]; }
    const eng::Sprite* getAchievementUnlockChooseIcon(AchievementID id) const { return achievementUnlockChooseIcons[id]; }
    const eng::Sprite* getAchievementLockNormalIcon(AchievementID id) const { return achievementLockNormalIcons[id]; }
    const eng::Sprite* getAchievementUnlockHeroIcon(HeroId id) const { return achievementUnlockHeroIcons[id]; }
    const eng::Sprite* getBookUISprite(BookId id) const { return bookUISprites[id]; }
    const eng::Sprite* getFailUIAchievementIconSprite(AchievementID id) const { return failUIAchievementIcons[id]; }
    // clang-format on

private:
    static inline eng::Ref<SpriteManager> _instance;
};

} // namespace cf

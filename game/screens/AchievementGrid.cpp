/*
 * Fills one achievement cell from its table row and the profile, and restyles it when the choice
 * changes. init() sets the badge, goal text and unlock picture in the unchosen look but leaves
 * text colours alone, so a setSelect() call should follow it. The met state is asked of the
 * profile each time, not stored in the cell.
 */
#include "screens/AchievementGrid.h"

#include "content/AchievementConfig.h"
#include "content/EnumNames.h"
#include "engine/core/GameObject.h"
#include "profile/AchievementManager.h"
#include "profile/GameInfo.h"
#include "screens/ScreenParts.h"
#include "screens/SpriteManager.h"

namespace cf {

using namespace screenParts;

bool AchievementGrid::isMet() const { return GameInfo::instance().achievementManager().alreadyUnlock(id); }

void AchievementGrid::init(AchievementID achievementId) {
    id = achievementId;
    // Named after its id, so scripts and the state dump can find it.
    gameObject().setName(enumToString(id));
    info = AchievementConfig::getAchievementInfoById(achievementId);
    const SpriteManager* sprites = SpriteManager::instance();
    bool met = isMet();
    setLook(bg, bgStateSpriteList, met ? 0 : 2);
    if (sprites)
        setSprite(icon, met ? sprites->getAchievementUnlockNormalIcon(id) : sprites->getAchievementLockNormalIcon(id));
    setText(descText, info ? info->desc : std::string());
    // The first unlock that applies: weapon, item, hero, map.
    const eng::Sprite* unlocked = nullptr;
    // The first reward type that is set decides, even if its sprite is missing: the chain does not
    // go on to the next type, and the picture is hidden instead.
    if (info && sprites) {
        if (info->unlockWeapon != FireManagerType::Non)
            unlocked = sprites->getHeroUIWeaponUnlockSprite(info->unlockWeapon);
        else if (info->unlockWeaponItem != WeaponItemType::Non)
            unlocked = sprites->getWeaponItemIconSprite(info->unlockWeaponItem);
        else if (info->unlockHero != HeroId::Non)
            unlocked = sprites->getAchievementUnlockHeroIcon(info->unlockHero);
        else if (info->unlockMap != MapId::Non)
            unlocked = sprites->getMapLittleIcon(info->unlockMap);
    }
    setSprite(unlockIcon, unlocked);
    setActive(unlockIcon, unlocked != nullptr);
}

// Only raises the event with this cell's id; the cell does not restyle itself here. Achievements
// not met can be chosen too.
void AchievementGrid::click() { raise(GameEvent::AchievementUIChooseAchievement, id); }

void AchievementGrid::setSelect(bool v) {
    const SpriteManager* sprites = SpriteManager::instance();
    const eng::Color clear = eng::Color::clear();
    // Not met wins over chosen, so such a cell looks the same whatever `v` is. Each branch sets
    // background, colours and outline in full, so nothing is left over from the earlier look.
    if (!isMet()) {
        setLook(bg, bgStateSpriteList, 2);
        setTextColor(descText, descLockNormalColor);
        setOutlineColor(descTextOutLine, clear);
        if (sprites) setSprite(icon, sprites->getAchievementLockNormalIcon(id));
    } else if (v) {
        setLook(bg, bgStateSpriteList, 1);
        if (sprites) setSprite(icon, sprites->getAchievementUnlockChooseIcon(id));
        setTextColor(descText, descChooseColor);
        setOutlineColor(descTextOutLine, descLineOutChooseColor);
    } else {
        setLook(bg, bgStateSpriteList, 0);
        if (sprites) setSprite(icon, sprites->getAchievementUnlockNormalIcon(id));
        setTextColor(descText, descNormalColor);
        setOutlineColor(descTextOutLine, clear);
    }
}

} // namespace cf

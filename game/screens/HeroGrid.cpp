/*
 * Draws one hero cell and turns a tap on it into a choice or a hint. init sets the id, pictures
 * and name for the hero's lock state, and setSelect then sets the backgrounds and name colours.
 * The lock state is read from the profile on each call and not stored, so a cell drawn before an
 * unlock needs init again to change its icons.
 */
#include "screens/HeroGrid.h"

#include "screens/HeroUI.h"

#include "content/EnumNames.h"
#include "content/HeroConfig.h"
#include "engine/core/GameObject.h"
#include "profile/GameInfo.h"
#include "profile/UnlockManager.h"
#include "screens/ScreenParts.h"
#include "screens/SpriteManager.h"

namespace cf {

using namespace screenParts;

bool HeroGrid::isUnlocked() const { return GameInfo::instance().unlockManager().heroIsUnlock(id); }

void HeroGrid::init(HeroId heroId) {
    id = heroId;
    // Named after its id, so scripts and the state dump can find it.
    gameObject().setName(enumToString(id));
    info = HeroConfig::getHeroInfoById(heroId);
    const SpriteManager* sprites = SpriteManager::instance();
    // A hero without a table row gets the weapon type Non and an empty name.
    FireManagerType weapon = info ? info->defaultFireType : FireManagerType::Non;
    if (isUnlocked()) {
        setLook(heroBg, heroBgStateSpriteList, 0);
        setLook(weaponBg, weaponBgStateSpriteList, 0);
        setSprite(heroIcon, sprites ? sprites->getHeroUIHeroUnlockSprite(id) : nullptr);
        setSprite(weaponIcon, sprites ? sprites->getHeroUIWeaponUnlockSprite(weapon) : nullptr);
    } else {
        setLook(heroBg, heroBgStateSpriteList, 2);
        setLook(weaponBg, weaponBgStateSpriteList, 2);
        setSprite(heroIcon, sprites ? sprites->getHeroUIHeroLockSprite(id) : nullptr);
        setSprite(weaponIcon, sprites ? sprites->getHeroUIWeaponLockSprite(weapon) : nullptr);
    }
    setText(nameText, info ? info->name : std::string());
}

void HeroGrid::click() {
    if (isUnlocked())
        raise(GameEvent::HeroUIChooseHero, id);
    else if (HeroUI* screen = gameObject().getComponentInParent<HeroUI>())
        screen->showLocked(id);
}

void HeroGrid::setSelect(bool v) {
    // Locked wins over v: a locked cell gets 2 even when v is true. The same number indexes the
    // colour arrays below, so their order must match the sprite lists.
    size_t look = !isUnlocked() ? 2 : v ? 1 : 0;
    setLook(heroBg, heroBgStateSpriteList, look);
    setLook(weaponBg, weaponBgStateSpriteList, look);
    const eng::Color fills[] = {nameNormalColor, nameChooseColor, nameNormalLockColor};
    const eng::Color outlines[] = {nameLineOutNormalColor, nameLineOutChooseColor, nameLineOutNormalLockColor};
    setTextColor(nameText, fills[look]);
    setOutlineColor(nameTextOutLine, outlines[look]);
}

} // namespace cf

#include "screens/PauseWeaponGrid.h"

#include "engine/core/GameObject.h"
#include "run/FireManagerInfo.h"
#include "run/WeaponAssistItemInfo.h"
#include "screens/ScreenParts.h"
#include "screens/SpriteManager.h"

#include <string>

namespace cf {

void PauseWeaponGrid::start() { transform().setLocalScale({1, 1, 1}); }

void PauseWeaponGrid::initFireManager(const FireManagerInfo& info) {
    const SpriteManager* sprites = SpriteManager::instance();
    const eng::Sprite* sprite = nullptr;
    if (sprites)
        sprite = info.superWeapon() ? sprites->getSuperWeaponUnlockSprite(info.type())
                                    : sprites->getHeroUIWeaponUnlockSprite(info.type());
    screenParts::setSprite(icon, sprite);
    screenParts::setText(levelText, std::to_string(info.level()));
}

void PauseWeaponGrid::initWeaponItem(const WeaponAssistItemInfo& info) {
    const SpriteManager* sprites = SpriteManager::instance();
    screenParts::setSprite(icon, sprites ? sprites->getWeaponItemIconSprite(info.type()) : nullptr);
    screenParts::setText(levelText, std::to_string(info.level()));
}

} // namespace cf

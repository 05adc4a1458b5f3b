/*
 * Fills one slot of the pause screen with either a weapon or an item. Both init methods set the
 * icon and level at once and also store the sprite, title and detail. A tap hands the cell to the
 * pause screen, which reads those stored values for its detail panel.
 */
#include "screens/PauseWeaponGrid.h"

#include "content/EnumNames.h"
#include "content/WeaponConfig.h"
#include "content/WeaponItemConfig.h"
#include "engine/core/GameObject.h"
#include "run/FireManagerInfo.h"
#include "run/WeaponAssistItemInfo.h"
#include "screens/PauseUI.h"
#include "screens/ScreenParts.h"
#include "screens/SpriteManager.h"

#include <string>

namespace cf {

void PauseWeaponGrid::start() { transform().setLocalScale({1, 1, 1}); }

void PauseWeaponGrid::initFireManager(const FireManagerInfo& info) {
    const SpriteManager* sprites = SpriteManager::instance();
    const eng::Sprite* sprite = nullptr;
    // An evolved weapon has its own picture; without a sprite manager the icon is cleared.
    if (sprites)
        sprite = info.superWeapon() ? sprites->getSuperWeaponUnlockSprite(info.type())
                                    : sprites->getHeroUIWeaponUnlockSprite(info.type());
    screenParts::setSprite(icon, sprite);
    screenParts::setText(levelText, std::to_string(info.level()));
    _sprite = sprite;
    const WeaponInfo* row = WeaponConfig::getWeaponInfoByFireManagerType(info.type());
    // Without a config row the type's enum name stands in. An evolved weapon at level 3 gets a
    // title ending in "  Lv.3  Evolved".
    _title = (row ? row->name : enumToString(info.type())) + "  Lv." + std::to_string(info.level()) +
             (info.superWeapon() ? "  Evolved" : "");
    // Levels count from 1 and the list from 0, so level 3 reads entry 2. Level 0 would wrap to a
    // huge index, fail the size check and fall back to the general description.
    const size_t at = static_cast<size_t>(info.level() - 1);
    _detail = row && at < row->levelDescList.size() ? row->levelDescList[at] : (row ? row->desc : "");
}

void PauseWeaponGrid::initWeaponItem(const WeaponAssistItemInfo& info) {
    const SpriteManager* sprites = SpriteManager::instance();
    _sprite = sprites ? sprites->getWeaponItemIconSprite(info.type()) : nullptr;
    screenParts::setSprite(icon, _sprite);
    screenParts::setText(levelText, std::to_string(info.level()));
    const WeaponItemInfo* row = WeaponItemConfig::getWeaponItemInfoByType(info.type());
    _title = (row ? row->name : enumToString(info.type())) + "  Lv." + std::to_string(info.level());
    const size_t at = static_cast<size_t>(info.level() - 1);
    // Unlike a weapon, an item without a text for its level gets an empty detail.
    _detail = row && at < row->descList.size() ? row->descList[at] : "";
}

void PauseWeaponGrid::click() {
    // Outside a pause screen no parent is found and the tap does nothing.
    if (PauseUI* pause = gameObject().getComponentInParent<PauseUI>()) pause->showSlot(*this);
}

} // namespace cf

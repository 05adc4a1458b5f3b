/*
 * Shows one map as a cell and offers it for choosing. init fills in the name, picture and lock,
 * while setSelect picks the look. A tap only raises MapUIChooseMap with the map's id, and the map
 * screen answers by selecting the cell.
 */
#include "screens/MapGrid.h"

#include "content/EnumNames.h"
#include "content/MapConfig.h"
#include "engine/core/GameObject.h"
#include "profile/GameInfo.h"
#include "profile/UnlockManager.h"
#include "screens/ScreenParts.h"
#include "screens/SpriteManager.h"

namespace cf {

using namespace screenParts;

bool MapGrid::isUnlocked() const { return GameInfo::instance().unlockManager().mapIsUnlock(id); }

void MapGrid::init(MapId mapId) {
    id = mapId;
    // Named after its id, so scripts and the state dump can find it.
    gameObject().setName(enumToString(id));
    info = MapConfig::getMapInfoById(mapId);
    bool unlocked = isUnlocked();
    if (eng::Button* b = clickBtn.get()) b->setInteractable(unlocked);
    const SpriteManager* sprites = SpriteManager::instance();
    // The picture is cleared for a locked map, and also when there is no sprite manager.
    setSprite(mapIcon, unlocked && sprites ? sprites->getMapLittleIcon(id) : nullptr);
    setActive(lockIcon, !unlocked);
    setText(nameText, info ? info->name() : std::string());
}

void MapGrid::click() {
    if (isUnlocked()) raise(GameEvent::MapUIChooseMap, id);
}

void MapGrid::setSelect(bool v) {
    // Locked wins over chosen, so v has no effect on a locked map. The same index picks
    // background, fill and outline, so all three lists must keep one order.
    size_t look = !isUnlocked() ? 2 : v ? 1 : 0;
    setLook(bg, bgStateSpriteList, look);
    const eng::Color fills[] = {nameNormalColor, nameChooseColor, nameNormalLockColor};
    const eng::Color outlines[] = {nameLineOutNormalColor, nameLineOutChooseColor, nameLineOutNormalLockColor};
    setTextColor(nameText, fills[look]);
    setOutlineColor(nameTextOutLine, outlines[look]);
}

} // namespace cf

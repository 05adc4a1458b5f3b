/*
 * Keeps an item's bonuses in step with its level: construction and each level up reload the values
 * from the item table.
 */
#include "run/WeaponAssistItemInfo.h"

#include "content/WeaponItemConfig.h"
#include "engine/core/Log.h"

namespace cf {

WeaponAssistItemInfo::WeaponAssistItemInfo(WeaponItemType type) : _type(type) {
    if (type == WeaponItemType::MoRi) doomsdayInfo = std::make_unique<DoomsdayInfo>();
    initDataByLevel();
}

void WeaponAssistItemInfo::addLevel() {
    ++_level;
    initDataByLevel();
}

void WeaponAssistItemInfo::initDataByLevel() {
    const WeaponItemInfo* info = WeaponItemConfig::getWeaponItemInfoByType(_type);
    // Without a row the level still counts up, while _maxLevel stays at its initial 8.
    if (!info) {
        eng::logError("WeaponAssistItemInfo: no item row for " + enumToString(_type) + "; its bonuses stay 0");
        return;
    }
    takeLevel(*info, _level);
    if (info->doomsday) {
        _doomsday = true;
        // Created once, then reloaded in place at later levels.
        if (!doomsdayInfo) doomsdayInfo = std::make_unique<DoomsdayInfo>();
        doomsdayInfo->initDataByLevel(_level);
        takeDoomsday(*doomsdayInfo);
    }
    _maxLevel = info->maxLevel;
}

} // namespace cf

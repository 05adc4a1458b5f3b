#pragma once

#include "content/DoomsdayInfo.h"
#include "content/LevelStatBonuses.h"
#include "content/WeaponItemType.h"

#include <cstdint>
#include <memory>

namespace cf {

// One held item of the run: its type and level and the stat bonuses of that
// level copied from the item table. The stat totals sum these over the held
// items.
class WeaponAssistItemInfo : public LevelStatBonuses {
public:
    // Level 1 of `type`; the doomsday item also gets its difficulty values.
    explicit WeaponAssistItemInfo(WeaponItemType type);
    WeaponAssistItemInfo(const WeaponAssistItemInfo&) = delete;
    WeaponAssistItemInfo& operator=(const WeaponAssistItemInfo&) = delete;

    // One level up. It does not check the item's top level: the award
    // selection never offers an item that has reached it.
    void addLevel();
    // At the table's top level (2 or 5).
    bool isMaxLevel() const { return _level >= _maxLevel; }
    int32_t maxLevel() const { return _maxLevel; }

    WeaponItemType type() const { return _type; }
    int32_t level() const { return _level; }

    // The doomsday item's values; null for every other item.
    std::unique_ptr<DoomsdayInfo> doomsdayInfo;

private:
    // Copies the bonuses of the current level from the item table.
    void initDataByLevel();

    WeaponItemType _type;
    int32_t _level = 1;
    // 8 until the first table read, then the row's top level.
    int32_t _maxLevel = 8;
};

} // namespace cf

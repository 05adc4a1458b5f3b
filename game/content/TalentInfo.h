#pragma once

#include "content/StatBonusLists.h"
#include "content/TalentId.h"
#include "content/WeaponItemType.h"

#include <cstdint>
#include <string>
#include <vector>

namespace cf {

// One row of the talent table. A row fills exactly one of the per-level lists
// of StatBonusLists (info.damagePercentIncreaseList, ...); each list holds the
// total for its level, not an increment.
struct TalentInfo : StatBonusLists {
    TalentInfo(TalentId talentId, WeaponItemType weaponItemType, std::string name, int32_t maxLevel, int32_t price,
               StatBonusLists bonusLists, std::vector<std::string> descList);

    TalentId talentId;
    // The item whose effect the talent shares; the pause screen shows its icon.
    WeaponItemType weaponItemType;
    std::string name; // display name
    // Highest level that can be bought; the filled list and descList have
    // exactly this many entries.
    int32_t maxLevel;
    // Base price in gold; the price rule scales it by the levels bought.
    int32_t price;
    // Marks a talent driving the doomsday difficulty values; no row sets it.
    bool doomsday = false;
    // Reserved flags: false in every row and read nowhere.
    bool refreshUpgradeAward = false;
    bool skipUpgradeAward = false;
    bool removeWeaponOrWeaponItem = false;
    // One description per level, index level - 1.
    std::vector<std::string> descList;
};

} // namespace cf

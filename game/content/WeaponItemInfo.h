#pragma once

#include "content/BaseWeaponInfo.h"
#include "content/BookId.h"
#include "content/StatBonusLists.h"
#include "content/WeaponItemType.h"

#include <string>
#include <vector>

namespace cf {

// One row of the item table. The bonus lists come from StatBonusLists
// (info.defList, info.pickRangePercentIncreaseList, ...), each as long as
// maxLevel when present.
struct WeaponItemInfo : BaseWeaponInfo, StatBonusLists {
    WeaponItemInfo(std::string zh_name, std::string name, WeaponItemType type, StatBonusLists bonusLists, bool doomsday,
                   int32_t weight, int32_t maxLevel, BookId bookId, std::vector<std::string> descList);

    WeaponItemType type;
    // The doomsday item raises monster difficulty instead of a hero stat.
    bool doomsday;
    // One entry: the description shown on the level-up and first-award screens.
    std::vector<std::string> descList;
    std::string zh_name; // Chinese name, kept for reference, never shown
    std::string name;    // display name
    // Book page recorded when the item is gained; Non for the two items
    // without a page (doomsday and adrenaline).
    BookId bookId;
};

} // namespace cf

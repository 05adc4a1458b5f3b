#pragma once

#include "content/BaseWeaponInfo.h"
#include "content/BookId.h"
#include "content/FireManagerType.h"
#include "content/WeaponItemType.h"
#include "content/WeaponLevelLists.h"

#include <string>
#include <vector>

namespace cf {

// One row of the weapon table. The per-level lists come from WeaponLevelLists
// (info.cdList, info.damageList, ...).
struct WeaponInfo : BaseWeaponInfo, WeaponLevelLists {
    WeaponInfo(std::string zh_name, std::string name, std::string desc, FireManagerType type,
               WeaponLevelLists levelLists, int32_t weight, BookId bookId, WeaponItemType superWeaponItemType,
               std::vector<std::string> levelDescList);

    std::string zh_name; // Chinese name, kept for reference, never shown
    std::string name;    // display name
    std::string desc;    // short description
    FireManagerType type;
    // Entry 0 is offered for the new weapon, entry n for the step to level
    // n + 1. Display texts with colour markup; the lists decide the effect.
    std::vector<std::string> levelDescList;
    // The item that, held beside this weapon at level 8, lets a treasure box
    // evolve it; Non when the weapon cannot evolve.
    WeaponItemType superWeaponItemType;
    // Book page recorded when the weapon is gained.
    BookId bookId;
};

} // namespace cf

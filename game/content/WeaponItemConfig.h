#pragma once

#include "content/WeaponItemInfo.h"
#include "content/WeaponItemType.h"

#include <vector>

namespace cf {

// The item table: sixteen rows in WeaponItemType order 1 to 16, built on
// first use and kept for the whole process.
class WeaponItemConfig {
public:
    WeaponItemConfig() = delete;

    static const std::vector<WeaponItemInfo>& list();

    // The row of that item, or nullptr for Non or an unknown value.
    static const WeaponItemInfo* getWeaponItemInfoByType(WeaponItemType type);
};

} // namespace cf

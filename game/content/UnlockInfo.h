#pragma once

#include "content/AchievementID.h"
#include "content/FireManagerType.h"
#include "content/HeroId.h"
#include "content/MapId.h"
#include "content/UnlockType.h"
#include "content/WeaponItemType.h"

#include <cstdint>

namespace cf {

// One row of the unlock tables: `type` says which of the identifier fields
// names the subject; the others stay Non.
struct UnlockInfo {
    UnlockType type;
    HeroId heroId = HeroId::Non;
    FireManagerType fireManagerType = FireManagerType::Non;
    WeaponItemType weaponItemType = WeaponItemType::Non;
    int32_t price = 0; // 0 in every row; not read
    MapId mapId = MapId::Non;
    AchievementID achievementID = AchievementID::Non; // Non in every row; not read
};

} // namespace cf

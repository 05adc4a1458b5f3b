#pragma once

#include "content/FireManagerType.h"
#include "content/HeroId.h"
#include "content/MapId.h"
#include "content/UnlockType.h"
#include "content/WeaponItemType.h"

namespace cf {

// One row of the unlock tables: `type` says which of the identifier fields
// names the subject; the others stay Non.
struct UnlockInfo {
    UnlockType type;
    HeroId heroId = HeroId::Non;
    FireManagerType fireManagerType = FireManagerType::Non;
    WeaponItemType weaponItemType = WeaponItemType::Non;
    MapId mapId = MapId::Non;
};

} // namespace cf

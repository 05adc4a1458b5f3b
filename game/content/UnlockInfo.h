#pragma once
#include "content/EnumNames.h"
#include <array>
#include <cstdint>
#include <string_view>

#include "content/FireManagerType.h"
#include "content/HeroId.h"
#include "content/MapId.h"
#include "content/WeaponItemType.h"

namespace cf {

// Which kind of content an unlock row is about.
enum class UnlockType : int32_t {
    Weapon = 0,
    WeaponItem = 1,
    Hero = 2,
    Map = 3,
};

template <>
struct EnumNames<UnlockType> {
    static constexpr std::array<std::string_view, 4> value{"Weapon", "WeaponItem", "Hero", "Map"};
};
static_assert(enumCount<UnlockType>() == static_cast<std::size_t>(UnlockType::Map) + 1);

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

#pragma once

#include "content/EnumNames.h"

#include <array>
#include <cstdint>
#include <string_view>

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

} // namespace cf

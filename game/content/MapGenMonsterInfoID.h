/*
 * Numbers the spawn schedules from 0 and names them, so that an id can be range-checked and
 * printed.
 */
#pragma once

#include "content/EnumNames.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace cf {

// Which per-minute spawn schedule a map uses.
enum class MapGenMonsterInfoID : int32_t {
    Grassland = 0,
    Library = 1,
};

template <>
struct EnumNames<MapGenMonsterInfoID> {
    static constexpr std::array<std::string_view, 2> value{"Grassland", "Library"};
};
// A schedule added after Library must replace it here, and the array must grow with it.
static_assert(enumCount<MapGenMonsterInfoID>() == static_cast<std::size_t>(MapGenMonsterInfoID::Library) + 1);

} // namespace cf

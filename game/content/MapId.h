#pragma once

#include "content/EnumNames.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace cf {

// Maps of the map screen. Stored in the save file as the integer value.
enum class MapId : int32_t {
    Non = 0,
    Grassland = 1,
    Library = 2,
    Desert = 3,
    Snow = 4,
    Cave = 5,
    Factory = 6,
};

template <>
struct EnumNames<MapId> {
    static constexpr std::array<std::string_view, 7> value{"Non",  "Grassland", "Library", "Desert",
                                                           "Snow", "Cave",      "Factory"};
};
static_assert(enumCount<MapId>() == static_cast<std::size_t>(MapId::Factory) + 1);

} // namespace cf

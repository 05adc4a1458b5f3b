#pragma once

#include "content/EnumNames.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace cf {

// Pick-up kinds that can lie on the map.
enum class MapPickItemID : int32_t {
    Non = 0,
    JiTui = 1,       // chicken leg
    XiangLian = 2,   // necklace
    XiYinQi = 3,     // magnet
    JinBi = 4,       // gold coin
    XiaoQianDai = 5, // small purse
    DaQianDai = 6,   // big purse
    SanYeCao = 7,    // clover
    Box = 8,         // treasure box
};

template <>
struct EnumNames<MapPickItemID> {
    static constexpr std::array<std::string_view, 9> value{"Non",         "JiTui",     "XiangLian", "XiYinQi", "JinBi",
                                                           "XiaoQianDai", "DaQianDai", "SanYeCao",  "Box"};
};
static_assert(enumCount<MapPickItemID>() == static_cast<std::size_t>(MapPickItemID::Box) + 1);

} // namespace cf

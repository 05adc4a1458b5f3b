#pragma once

#include "content/EnumNames.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace cf {

// Playable heroes. Hero9 is reserved: it has no hero table row.
enum class HeroId : int32_t {
    Non = 0,
    Hero1 = 1,
    Hero2 = 2,
    Hero3 = 3,
    Hero4 = 4,
    Hero5 = 5,
    Hero6 = 6,
    Hero7 = 7,
    Hero8 = 8,
    Hero9 = 9,
};

template <>
struct EnumNames<HeroId> {
    static constexpr std::array<std::string_view, 10> value{"Non",   "Hero1", "Hero2", "Hero3", "Hero4",
                                                            "Hero5", "Hero6", "Hero7", "Hero8", "Hero9"};
};
static_assert(enumCount<HeroId>() == static_cast<std::size_t>(HeroId::Hero9) + 1);

} // namespace cf

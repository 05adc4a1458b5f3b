#pragma once

#include "content/EnumNames.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace cf {

// The kind of condition an achievement tests. SuperWeapon and Book are
// used by no row and are never met.
enum class AchievementType : int32_t {
    HeroUpgrade = 0,
    HeroSurvival = 1,
    KillMonster = 2,
    DestroyCandlestick = 3,
    WeaponUpgrade = 4,
    OwnMaxWeapon = 5,
    OwnMaxWeaponItem = 6,
    GainGold = 7,
    OwnDropItem = 8,
    SuperWeapon = 9,
    Book = 10,
};

template <>
struct EnumNames<AchievementType> {
    static constexpr std::array<std::string_view, 11> value{
        "HeroUpgrade",      "HeroSurvival", "KillMonster", "DestroyCandlestick", "WeaponUpgrade", "OwnMaxWeapon",
        "OwnMaxWeaponItem", "GainGold",     "OwnDropItem", "SuperWeapon",        "Book"};
};
static_assert(enumCount<AchievementType>() == static_cast<std::size_t>(AchievementType::Book) + 1);

} // namespace cf

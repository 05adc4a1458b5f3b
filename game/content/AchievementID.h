/*
 * Numbers the achievements and pairs each number with its text name through a specialisation of
 * EnumNames. The names are found by position, so enumerators and strings must stay in step, and a
 * compile-time check ties their counts together.
 */
#pragma once

#include "content/EnumNames.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace cf {

// Achievements, in achievement table order.
enum class AchievementID : int32_t {
    // Means no achievement; it takes index 0 in the name array, so that value 1 lines up with the
    // second string.
    Non = 0,
    HeroArriveLevel1 = 1,
    HeroArriveLevel2 = 2,
    HeroArriveLevel3 = 3,
    SurvivalTime1 = 4,
    SurvivalTime2 = 5,
    KillMonster1 = 6,
    DestroyCandlestick1 = 7,
    SurvivalTime3 = 8,
    WeaponUpgrade1 = 9,
    WeaponUpgrade2 = 10,
    WeaponUpgrade3 = 11,
    WeaponUpgrade4 = 12,
    OwnMaxWeaponItem1 = 13,
    OwnMaxWeapon1 = 14,
    GainGold1 = 15,
    OwnDropItem1 = 16,
};

template <>
struct EnumNames<AchievementID> {
    // The index is the enumerator's value: KillMonster1 = 6 is the seventh string.
    static constexpr std::array<std::string_view, 17> value{"Non",
                                                            "HeroArriveLevel1",
                                                            "HeroArriveLevel2",
                                                            "HeroArriveLevel3",
                                                            "SurvivalTime1",
                                                            "SurvivalTime2",
                                                            "KillMonster1",
                                                            "DestroyCandlestick1",
                                                            "SurvivalTime3",
                                                            "WeaponUpgrade1",
                                                            "WeaponUpgrade2",
                                                            "WeaponUpgrade3",
                                                            "WeaponUpgrade4",
                                                            "OwnMaxWeaponItem1",
                                                            "OwnMaxWeapon1",
                                                            "GainGold1",
                                                            "OwnDropItem1"};
};
// The last value is 16, so 17 names are expected. A new last enumerator must replace OwnDropItem1
// here. Only the count is compared, so two swapped names would still compile.
static_assert(enumCount<AchievementID>() == static_cast<std::size_t>(AchievementID::OwnDropItem1) + 1);

} // namespace cf

/*
 * Numbers the weapons without gaps and pairs each number with its printable name, which lets the
 * helpers in EnumNames.h range-check and print a weapon.
 */
#pragma once

#include "content/EnumNames.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace cf {

// Weapons (a weapon's firing behaviour is its "fire manager").
enum class FireManagerType : int32_t {
    Non = 0,
    DamascusKnife = 1,
    TeslaCoil = 2,
    LightningRod = 3,
    MagneticFieldGenerator = 4,
    M1911 = 5,
    Type70Bazooka = 6,
    Intercoms = 7,
    AK47 = 8,
    HandGrenade = 9,
};

template <>
struct EnumNames<FireManagerType> {
    static constexpr std::array<std::string_view, 10> value{
        "Non",   "DamascusKnife", "TeslaCoil", "LightningRod", "MagneticFieldGenerator",
        "M1911", "Type70Bazooka", "Intercoms", "AK47",         "HandGrenade"};
};
// Compares only the array's declared size with the last enumerator (9 + 1 = 10); the order and
// number of the strings are kept by hand.
static_assert(enumCount<FireManagerType>() == static_cast<std::size_t>(FireManagerType::HandGrenade) + 1);

} // namespace cf

#pragma once

#include "content/EnumNames.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace cf {

// Passive items, named by their pinyin words.
enum class WeaponItemType : int32_t {
    Non = 0,
    DanYaoBao = 1,        // ammo pack
    FangDanYi = 2,        // bulletproof vest
    DanBaiFen = 3,        // protein powder
    GuanTou = 4,          // tin
    LuoSi = 5,            // gear
    FangDaJing = 6,       // magnifier
    HeiHuoYao = 7,        // gunpowder
    DianChi = 8,          // battery
    WuFengGangGuan = 9,   // steel pipe
    PaoXie = 10,          // shoes
    SaoBa = 11,           // broom
    SiYeCao = 12,         // clover
    YaLing = 13,          // dumbbell
    JinKuYaoShi = 14,     // vault key
    MoRi = 15,            // doomsday
    ShenShangXianSu = 16, // adrenaline
};

template <>
struct EnumNames<WeaponItemType> {
    static constexpr std::array<std::string_view, 17> value{
        "Non",        "DanYaoBao", "FangDanYi",   "DanBaiFen",      "GuanTou",        "LuoSi",
        "FangDaJing", "HeiHuoYao", "DianChi",     "WuFengGangGuan", "PaoXie",         "SaoBa",
        "SiYeCao",    "YaLing",    "JinKuYaoShi", "MoRi",           "ShenShangXianSu"};
};
static_assert(enumCount<WeaponItemType>() == static_cast<std::size_t>(WeaponItemType::ShenShangXianSu) + 1);

} // namespace cf

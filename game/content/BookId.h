#pragma once

#include "content/EnumNames.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace cf {

// Collection book pages: 1-9 the weapons in FireManagerType order, 10-23 the items
// DanYaoBao..JinKuYaoShi in WeaponItemType order, 24-30 pick-ups and gold.
enum class BookId : int32_t {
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
    DanYaoBao = 10,
    FangDanYi = 11,
    DanBaiFen = 12,
    GuanTou = 13,
    LuoSi = 14,
    FangDaJing = 15,
    HeiHuoYao = 16,
    DianChi = 17,
    WuFengGangGuan = 18,
    PaoXie = 19,
    SaoBa = 20,
    SiYeCao = 21,
    YaLing = 22,
    JinKuYaoShi = 23,
    Exp = 24,      // experience gem
    Gold = 25,     // gold coin
    Purse = 26,    // small coin bag
    BigPurse = 27, // big coin bag
    XiYinQi = 28,  // gem magnet
    JiTui = 29,    // chicken leg
    SanYeCao = 30, // trefoil
};

template <>
struct EnumNames<BookId> {
    static constexpr std::array<std::string_view, 31> value{
        "Non",        "DamascusKnife", "TeslaCoil", "LightningRod",   "MagneticFieldGenerator",
        "M1911",      "Type70Bazooka", "Intercoms", "AK47",           "HandGrenade",
        "DanYaoBao",  "FangDanYi",     "DanBaiFen", "GuanTou",        "LuoSi",
        "FangDaJing", "HeiHuoYao",     "DianChi",   "WuFengGangGuan", "PaoXie",
        "SaoBa",      "SiYeCao",       "YaLing",    "JinKuYaoShi",    "Exp",
        "Gold",       "Purse",         "BigPurse",  "XiYinQi",        "JiTui",
        "SanYeCao"};
};
static_assert(enumCount<BookId>() == static_cast<std::size_t>(BookId::SanYeCao) + 1);

} // namespace cf

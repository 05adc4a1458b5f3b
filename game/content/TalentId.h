#pragma once

#include "content/EnumNames.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace cf {

// Permanent talents bought with gold. 15 to 19 are reserved (no talent table row).
enum class TalentId : int32_t {
    Non = 0,
    LiLiang = 1,               // might
    HuJia = 2,                 // armour
    ZuiDaShengMingZhi = 3,     // max health
    ZiYu = 4,                  // recovery
    LengQue = 5,               // cooldown
    GongJiFanWei = 6,          // area
    DanSu = 7,                 // projectile speed
    ChiXuShiJian = 8,          // duration
    ShuLiang = 9,              // amount
    YiDongSuDu = 10,           // move speed
    ShiQuFanWei = 11,          // pick-up range
    XingYunZhi = 12,           // luck
    JingYanZhiHuoQuLiang = 13, // experience gain
    JinBiHuoQuLiang = 14,      // gold gain
    ZuZhou = 15,               // curse (doomsday)
    FuHuo = 16,                // revival
    ChongXinXuanZe = 17,       // reroll
    TiaoGuoXuanZe = 18,        // skip
    YiChuXuanXiang = 19,       // banish
};

template <>
struct EnumNames<TalentId> {
    static constexpr std::array<std::string_view, 20> value{
        "Non",        "LiLiang",      "HuJia",          "ZuiDaShengMingZhi",    "ZiYu",
        "LengQue",    "GongJiFanWei", "DanSu",          "ChiXuShiJian",         "ShuLiang",
        "YiDongSuDu", "ShiQuFanWei",  "XingYunZhi",     "JingYanZhiHuoQuLiang", "JinBiHuoQuLiang",
        "ZuZhou",     "FuHuo",        "ChongXinXuanZe", "TiaoGuoXuanZe",        "YiChuXuanXiang"};
};
static_assert(enumCount<TalentId>() == static_cast<std::size_t>(TalentId::YiChuXuanXiang) + 1);

} // namespace cf

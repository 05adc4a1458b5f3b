#include "content/WeaponItemConfig.h"

#include "content/TableLookup.h"

// Design tables: laid out by hand, one row per entry as the designers read them.
// clang-format off
namespace cf {

namespace {

using Floats = std::vector<float>;
using Ints = std::vector<int32_t>;

std::vector<WeaponItemInfo> buildWeaponItemTable()
{
    // The broom's ranks are the powers 1.25^1 .. 1.25^5 as the designers typed
    // them: the first three exact, the last two cut to four decimals (2.4414,
    // 3.0517 rather than 2.44140625, 3.0517578125). Pick-up range is balanced
    // on these stored numbers, so they are kept as stored, not recomputed.
    //
    // The doomsday item (MoRi) has no bonus list: its effect comes from the
    // doomsday flag and the level. Luck, the adrenaline revivals and three of
    // the four doomsday values are counted by the run but change no play.
    return {
        WeaponItemInfo("弹药包", "Ammo Pack", WeaponItemType::DanYaoBao,
                       {.damagePercentIncreaseList = Floats{0.1, 0.2, 0.3, 0.4, 0.5}},
                       false, 100, 5, BookId::DanYaoBao,
                       {"Raises inflicted damage by 10% per rank."}),
        WeaponItemInfo("防弹衣", "Bulletproof Vest", WeaponItemType::FangDanYi,
                       {.defList = Ints{1, 2, 3, 4, 5}},
                       false, 100, 5, BookId::FangDanYi,
                       {"Reduces incoming damage by 1 per rank."}),
        WeaponItemInfo("蛋白粉", "Protein Powder", WeaponItemType::DanBaiFen,
                       {.hpPercentIncreaseList = Floats{0.2, 0.4, 0.6, 0.8, 1.0}},
                       false, 90, 5, BookId::DanBaiFen,
                       {"Augments max health by 20% per rank."}),
        WeaponItemInfo("罐头", "Tin", WeaponItemType::GuanTou,
                       {.recoverAmountList = Floats{0.2, 0.4, 0.6, 0.8, 1.0}},
                       false, 90, 5, BookId::GuanTou,
                       {"Recovers 0.2 HP per rank per second."}),
        WeaponItemInfo("螺丝", "Gear", WeaponItemType::LuoSi,
                       {.fireManagerCDPercentReduceList = Floats{0.08, 0.16, 0.24, 0.32, 0.4}},
                       false, 50, 5, BookId::LuoSi,
                       {"Uses weapons 8% faster per rank."}),
        WeaponItemInfo("放大镜", "Magnifier", WeaponItemType::FangDaJing,
                       {.attackRangePercentIncreaseList = Floats{0.1, 0.2, 0.3, 0.4, 0.5}},
                       false, 100, 5, BookId::FangDaJing,
                       {"Augments area of attacks by 10% per rank."}),
        WeaponItemInfo("黑火药", "Gunpowder", WeaponItemType::HeiHuoYao,
                       {.bulletMoveSpeedPercentIncreaseList = Floats{0.1, 0.2, 0.3, 0.4, 0.5}},
                       false, 100, 5, BookId::HeiHuoYao,
                       {"Projectiles move 10% faster per rank."}),
        WeaponItemInfo("电池", "Battery", WeaponItemType::DianChi,
                       {.skillDurationPercentIncreaseList = Floats{0.1, 0.2, 0.3, 0.4, 0.5}},
                       false, 100, 5, BookId::DianChi,
                       {"Effects from weapons last 10% longer per rank."}),
        WeaponItemInfo("无缝钢管", "Steel Pipe", WeaponItemType::WuFengGangGuan,
                       {.fireManagerFireAmountIncreaseList = Ints{1, 2}},
                       false, 50, 2, BookId::WuFengGangGuan,
                       {"Fires 1 more projectile."}),
        WeaponItemInfo("跑鞋", "Shoes", WeaponItemType::PaoXie,
                       {.moveSpeedPercentIncreaseList = Floats{0.1, 0.2, 0.3, 0.4, 0.5}},
                       false, 50, 5, BookId::PaoXie,
                       {"Character moves 10% faster per rank."}),
        WeaponItemInfo("扫把", "Broom", WeaponItemType::SaoBa,
                       {.pickRangePercentIncreaseList = Floats{1.25, 1.5625, 1.953125, 2.4414, 3.0517}},
                       false, 100, 5, BookId::SaoBa,
                       {"Item pickup range +25% per rank."}),
        WeaponItemInfo("四叶草", "Clover", WeaponItemType::SiYeCao,
                       {.luckPercentList = Floats{0.1, 0.2, 0.3, 0.4, 0.5}},
                       false, 100, 5, BookId::SiYeCao,
                       {"Chance to get lucky goes up by 10% per rank."}),
        WeaponItemInfo("哑铃", "Dumbbell", WeaponItemType::YaLing,
                       {.expPercentIncreaseList = Floats{0.08, 0.16, 0.24, 0.32, 0.4}},
                       false, 80, 5, BookId::YaLing,
                       {"Gains 8% more experience per rank."}),
        WeaponItemInfo("金库钥匙", "Vault Key", WeaponItemType::JinKuYaoShi,
                       {.goldPercentIncreaseList = Floats{0.1, 0.2, 0.3, 0.4, 0.5}},
                       false, 80, 5, BookId::JinKuYaoShi,
                       {"Gains 10% more coins per rank."}),
        WeaponItemInfo("末日", "Doomsday", WeaponItemType::MoRi,
                       {},
                       true, 40, 5, BookId::Non,
                       {"Increases enemy speed, health, quantity, and frequency by 10% per rank."}),
        WeaponItemInfo("肾上腺素", "Adrenaline", WeaponItemType::ShenShangXianSu,
                       {.resurrectionAmountList = Ints{1, 2}},
                       false, 40, 2, BookId::Non,
                       {"Revives once with 50% health."}),
    };
}

} // namespace

const std::vector<WeaponItemInfo>& WeaponItemConfig::list()
{
    static const std::vector<WeaponItemInfo> rows = buildWeaponItemTable();
    return rows;
}

const WeaponItemInfo* WeaponItemConfig::getWeaponItemInfoByType(WeaponItemType type)
{
    return findFirst(list(), type, [](const WeaponItemInfo& row) { return row.type; });
}

} // namespace cf
// clang-format on

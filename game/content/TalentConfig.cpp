/*
 * Holds the talent table and finds rows in it by talent id. The builder writes out all rows once,
 * list() keeps the finished vector in a function-local static, and getTalentInfoById() walks that
 * same vector through findFirst. The first call to either public method therefore pays for
 * building the table, and later calls only read it. Nothing changes the rows afterwards, so
 * references and pointers into them can be held without copying.
 */
#include "content/TalentConfig.h"

#include "content/TableLookup.h"

// Design tables: laid out by hand, one row per entry as the designers read them.
// clang-format off
namespace cf {

namespace {

using Floats = std::vector<float>;
using Ints = std::vector<int32_t>;

// Each row names just the bonus list it raises; the designated initialiser leaves the other lists
// of StatBonusLists at their defaults. Entries are totals, so rank 3 of LiLiang is 0.15 on its
// own, not 0.05 + 0.1 + 0.15 = 0.3. A new rank needs three edits together: maxLevel, one more list
// entry and one more text. Keep braces around the values: Ints{1} is one entry holding 1, while
// Ints(1) would be one entry holding 0. The decimal literals are doubles, accepted inside the
// braces because they are constants within float range.
std::vector<TalentInfo> buildTalentTable()
{
    // The second rank of "Broom" is 0.5625 (1.25 squared minus one, matching
    // the broom item's powers of 1.25), although its text says +50%. It is
    // kept as designed; the text is display only.
    return {
        TalentInfo(TalentId::LiLiang, WeaponItemType::DanYaoBao, "Might", 5, 200,
                   {.damagePercentIncreaseList = Floats{0.05, 0.1, 0.15, 0.2, 0.25}},
                   {"Raises inflicted damage by 5% per rank.",
                    "Raises inflicted damage by 10% per rank.",
                    "Raises inflicted damage by 15% per rank.",
                    "Raises inflicted damage by 20% per rank.",
                    "Raises inflicted damage by 25% per rank."}),
        TalentInfo(TalentId::HuJia, WeaponItemType::FangDanYi, "Armor", 3, 600,
                   {.defList = Ints{1, 2, 3}},
                   {"Reduces incoming damage by 1 per rank.",
                    "Reduces incoming damage by 2 per rank.",
                    "Reduces incoming damage by 3 per rank."}),
        TalentInfo(TalentId::ZuiDaShengMingZhi, WeaponItemType::DanBaiFen, "Max Health", 3, 200,
                   {.hpPercentIncreaseList = Floats{0.1, 0.2, 0.3}},
                   {"Augments max health by 10% per rank.",
                    "Augments max health by 20% per rank.",
                    "Augments max health by 30% per rank."}),
        TalentInfo(TalentId::ZiYu, WeaponItemType::GuanTou, "Recovery", 5, 200,
                   {.recoverAmountList = Floats{0.1, 0.2, 0.3, 0.4, 0.5}},
                   {"Recovers 0.1 HP per rank per second.",
                    "Recovers 0.2 HP per rank per second.",
                    "Recovers 0.3 HP per rank per second.",
                    "Recovers 0.4 HP per rank per second.",
                    "Recovers 0.5 HP per rank per second."}),
        TalentInfo(TalentId::LengQue, WeaponItemType::LuoSi, "Cooldown", 2, 900,
                   {.fireManagerCDPercentReduceList = Floats{0.025, 0.05}},
                   {"Uses weapons 2.5% faster per rank.",
                    "Uses weapons 5% faster per rank."}),
        TalentInfo(TalentId::GongJiFanWei, WeaponItemType::FangDaJing, "Area", 2, 300,
                   {.attackRangePercentIncreaseList = Floats{0.05, 0.1}},
                   {"Augments area of attacks by 5% per rank.",
                    "Augments area of attacks by 10% per rank."}),
        TalentInfo(TalentId::DanSu, WeaponItemType::HeiHuoYao, "Speed", 2, 300,
                   {.bulletMoveSpeedPercentIncreaseList = Floats{0.1, 0.2}},
                   {"Projectiles move 10% faster per rank.",
                    "Projectiles move 20% faster per rank."}),
        TalentInfo(TalentId::ChiXuShiJian, WeaponItemType::DianChi, "Duration", 2, 300,
                   {.skillDurationPercentIncreaseList = Floats{0.15, 0.3}},
                   {"Effects from weapons last 15% longer per rank.",
                    "Effects from weapons last 30% longer per rank."}),
        TalentInfo(TalentId::ShuLiang, WeaponItemType::WuFengGangGuan, "Amount", 1, 5000,
                   {.fireManagerFireAmountIncreaseList = Ints{1}},
                   {"Fires 1 more projectile."}),
        TalentInfo(TalentId::YiDongSuDu, WeaponItemType::PaoXie, "Movespeed", 2, 300,
                   {.moveSpeedPercentIncreaseList = Floats{0.05, 0.1}},
                   {"Character moves 5% faster per rank.",
                    "Character moves 10% faster per rank."}),
        TalentInfo(TalentId::ShiQuFanWei, WeaponItemType::SaoBa, "Broom", 2, 300,
                   {.pickRangePercentIncreaseList = Floats{0.25, 0.5625}},
                   {"Item pickup range +25% per rank.",
                    "Item pickup range +50% per rank."}),
        TalentInfo(TalentId::XingYunZhi, WeaponItemType::SiYeCao, "Luck", 3, 600,
                   {.luckPercentList = Floats{0.1, 0.2, 0.3}},
                   {"Chance to get lucky goes up by 10% per rank.",
                    "Chance to get lucky goes up by 20% per rank.",
                    "Chance to get lucky goes up by 30% per rank."}),
        TalentInfo(TalentId::JingYanZhiHuoQuLiang, WeaponItemType::YaLing, "Growth", 5, 900,
                   {.expPercentIncreaseList = Floats{0.03, 0.06, 0.09, 0.12, 0.15}},
                   {"Gains 3% more experience per rank.",
                    "Gains 6% more experience per rank.",
                    "Gains 9% more experience per rank.",
                    "Gains 12% more experience per rank.",
                    "Gains 15% more experience per rank."}),
        TalentInfo(TalentId::JinBiHuoQuLiang, WeaponItemType::JinKuYaoShi, "Greed", 5, 200,
                   {.goldPercentIncreaseList = Floats{0.1, 0.2, 0.3, 0.4, 0.5}},
                   {"Gains 10% more coins per rank.",
                    "Gains 20% more coins per rank.",
                    "Gains 30% more coins per rank.",
                    "Gains 40% more coins per rank.",
                    "Gains 50% more coins per rank."}),
    };
}

} // namespace

// Callers get the row order as written in the builder, so moving a row there changes what a walk
// over this list shows, while lookups by id stay the same.
const std::vector<TalentInfo>& TalentConfig::list()
{
    // A local static is initialised when control first reaches it, so code running during another
    // file's static initialisation can call this without depending on link order. If building
    // throws, the static stays unset and the next call tries again.
    static const std::vector<TalentInfo> rows = buildTalentTable();
    return rows;
}

// The result points into the static table: the caller must not delete it, and must test it before
// use because some ids have no row. FuHuo, for example, matches none of the fourteen rows and
// gives nullptr.
const TalentInfo* TalentConfig::getTalentInfoById(TalentId id)
{
    // The lambda tells findFirst which field is the key. Ids are compared, not used as positions,
    // so the gap between an id and its index does not matter: HuJia is 2 but sits at index 1.
    return findFirst(list(), id, [](const TalentInfo& row) { return row.talentId; });
}

} // namespace cf
// clang-format on

/*
 * Supplies the content a new profile owns and a catalogue of what starts locked. Both lists are
 * built from four small helpers, each of which sets a type together with its matching identifier,
 * so the two cannot disagree within a row.
 */
#include "content/UnlockConfig.h"

// Design tables: laid out by hand, one row per entry as the designers read them.
// clang-format off
namespace cf {

namespace {

// Fields not named here keep their Non defaults. The designators must follow the declaration order
// of UnlockInfo, with type first.
UnlockInfo hero(HeroId id)
{
    return {.type = UnlockType::Hero, .heroId = id};
}

UnlockInfo weapon(FireManagerType type)
{
    return {.type = UnlockType::Weapon, .fireManagerType = type};
}

UnlockInfo item(WeaponItemType type)
{
    return {.type = UnlockType::WeaponItem, .weaponItemType = type};
}

UnlockInfo map(MapId id)
{
    return {.type = UnlockType::Map, .mapId = id};
}

} // namespace

const std::vector<UnlockInfo>& UnlockConfig::unlockInfoDefaultList()
{
    using W = FireManagerType;
    static const std::vector<UnlockInfo> rows = {
        hero(HeroId::Hero1),
        weapon(W::DamascusKnife),
        weapon(W::M1911),
        weapon(W::MagneticFieldGenerator),
        weapon(W::Intercoms),
        weapon(W::AK47),
        weapon(W::TeslaCoil),
        item(WeaponItemType::DanYaoBao),
        map(MapId::Grassland),
    };
    return rows;
}

// No entry stands in both lists, so content that changes its starting state has to be removed from
// one when it is added to the other.
const std::vector<UnlockInfo>& UnlockConfig::lockInfoDefaultList()
{
    using W = FireManagerType;
    using I = WeaponItemType;
    static const std::vector<UnlockInfo> rows = {
        hero(HeroId::Hero2),
        weapon(W::LightningRod),
        weapon(W::Type70Bazooka),
        weapon(W::HandGrenade),
        item(I::DanBaiFen),
        item(I::GuanTou),
        item(I::LuoSi),
        item(I::FangDaJing),
        item(I::HeiHuoYao),
        item(I::DianChi),
        item(I::WuFengGangGuan),
        item(I::PaoXie),
        item(I::SaoBa),
        item(I::SiYeCao),
        item(I::YaLing),
        item(I::JinKuYaoShi),
        item(I::MoRi),
        item(I::ShenShangXianSu),
        map(MapId::Library),
    };
    return rows;
}

} // namespace cf
// clang-format on

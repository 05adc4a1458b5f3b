/*
 * Holds the achievement rows and answers two requests: the whole table in order, and one row by
 * its id. The table is built on the first call to either and then shared, unchanged, by the
 * callers. A row pairs one kind of condition and its parameters with a single reward; the
 * conditions are only described here, not tested.
 */
#include "content/AchievementConfig.h"

#include "content/TableLookup.h"

// Design tables: laid out by hand, one row per entry as the designers read them.
// clang-format off
namespace cf {

namespace {

// Rows use designated initialisers, which must follow the order of the fields in AchievementInfo;
// a field left out keeps its default of 0 or Non. Non can widen a condition: WeaponUpgrade4 names
// W::Non and level 8, meaning any weapon, while WeaponUpgrade2 names AK47 and level 4. The numbers
// are repeated by hand in desc, so changing the 3000 kills means changing both places.
std::vector<AchievementInfo> buildAchievementTable()
{
    using A = AchievementID;
    using T = AchievementType;
    using W = FireManagerType;
    using I = WeaponItemType;
    // Hero1 is Simon and Hero2 Evan. Of the locked content, MoRi,
    // ShenShangXianSu and the Library map are unlocked by no row, and
    // FangDanYi is neither a default unlock nor a reward.
    return {
        {.id = A::HeroArriveLevel1, .achievementType = T::HeroUpgrade, .heroArriveLevel = 5,
         .unlockWeaponItem = I::PaoXie, .desc = "Reach level 5."},
        {.id = A::HeroArriveLevel2, .achievementType = T::HeroUpgrade, .heroArriveLevel = 10,
         .unlockWeaponItem = I::YaLing, .desc = "Reach level 10."},
        {.id = A::HeroArriveLevel3, .achievementType = T::HeroUpgrade, .heroId = HeroId::Hero1,
         .heroArriveLevel = 20, .unlockHero = HeroId::Hero2, .desc = "Reach level 20 with Simon."},
        {.id = A::SurvivalTime1, .achievementType = T::HeroSurvival, .survivalTime = 1,
         .unlockWeaponItem = I::DanBaiFen, .desc = "Survive 1 minute with any character."},
        {.id = A::SurvivalTime2, .achievementType = T::HeroSurvival, .heroId = HeroId::Hero1,
         .survivalTime = 5, .unlockWeapon = W::HandGrenade, .desc = "Survive 5 minutes with Simon."},
        {.id = A::KillMonster1, .achievementType = T::KillMonster, .killMonsterAmount = 3000,
         .monsterId = MonsterId::Non, .unlockWeapon = W::LightningRod,
         .desc = "Defeat a total of 3000 enemies."},
        {.id = A::DestroyCandlestick1, .achievementType = T::DestroyCandlestick,
         .destroyCandlestickAmount = 20, .unlockWeapon = W::Type70Bazooka,
         .desc = "Destroy 20 firepits."},
        {.id = A::SurvivalTime3, .achievementType = T::HeroSurvival, .heroId = HeroId::Hero2,
         .survivalTime = 5, .unlockWeaponItem = I::GuanTou, .desc = "Survive 5 minutes with Evan."},
        {.id = A::WeaponUpgrade1, .achievementType = T::WeaponUpgrade,
         .fireManagerType = W::MagneticFieldGenerator, .weaponArriveLevel = 4,
         .unlockWeaponItem = I::DianChi, .desc = "Get Magnetic Field Generator to level 4."},
        {.id = A::WeaponUpgrade2, .achievementType = T::WeaponUpgrade, .fireManagerType = W::AK47,
         .weaponArriveLevel = 4, .unlockWeaponItem = I::HeiHuoYao, .desc = "Get AK-47 to level 4."},
        {.id = A::WeaponUpgrade3, .achievementType = T::WeaponUpgrade,
         .fireManagerType = W::Intercoms, .weaponArriveLevel = 4, .unlockWeaponItem = I::SaoBa,
         .desc = "Get Intercoms to level 4."},
        {.id = A::WeaponUpgrade4, .achievementType = T::WeaponUpgrade, .fireManagerType = W::Non,
         .weaponArriveLevel = 8, .unlockWeaponItem = I::WuFengGangGuan,
         .desc = "Get any weapon to level 8."},
        {.id = A::OwnMaxWeaponItem1, .achievementType = T::OwnMaxWeaponItem,
         .OwnMaxWeaponItemAmount = 6, .unlockWeaponItem = I::FangDaJing,
         .desc = "Hold 6 different items at once."},
        {.id = A::OwnMaxWeapon1, .achievementType = T::OwnMaxWeapon, .OwnMaxWeaponAmount = 6,
         .unlockWeaponItem = I::LuoSi, .desc = "Hold 6 different weapons at once."},
        {.id = A::GainGold1, .achievementType = T::GainGold, .gainGoldAmount = 1000,
         .unlockWeaponItem = I::JinKuYaoShi, .desc = "Earn 1000 coins in a single run."},
        // Also carries gainGoldAmount 1000, which its condition does not read.
        {.id = A::OwnDropItem1, .achievementType = T::OwnDropItem, .gainGoldAmount = 1000,
         .mapPickItemID = MapPickItemID::SanYeCao, .unlockWeaponItem = I::SiYeCao,
         .desc = "Find a Trefoil."},
    };
}

} // namespace

const std::vector<AchievementInfo>& AchievementConfig::list()
{
    // Initialised once, even if two threads make the first call together. The vector is const, so
    // references to it and pointers to its rows stay valid until the static is destroyed at
    // program exit.
    static const std::vector<AchievementInfo> rows = buildAchievementTable();
    return rows;
}

const AchievementInfo* AchievementConfig::getAchievementInfoById(AchievementID id)
{
    // Matches on the id field, not on position, so the lookup survives a reordering of the rows,
    // though the evaluation order would change. The result points into the shared table, so
    // callers must not free it.
    return findFirst(list(), id, [](const AchievementInfo& row) { return row.id; });
}

} // namespace cf
// clang-format on

#pragma once
#include "content/EnumNames.h"
#include <array>
#include <string_view>

#include "content/AchievementID.h"
#include "content/FireManagerType.h"
#include "content/HeroId.h"
#include "content/MapId.h"
#include "content/MapPickItemID.h"
#include "content/MonsterId.h"
#include "content/TalentId.h"
#include "content/WeaponItemType.h"

#include <cstdint>
#include <string>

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

// One achievement: its condition kind, the parameters that kind reads, and
// the one weapon, item or hero it unlocks. Fields a kind does not read stay
// 0 or Non.
struct AchievementInfo {
    AchievementID id;
    AchievementType achievementType;
    // HeroUpgrade, HeroSurvival: the hero to play; Non = any hero.
    HeroId heroId = HeroId::Non;
    int32_t heroArriveLevel = 0;       // HeroUpgrade: level to reach
    int32_t survivalTime = 0;          // HeroSurvival: whole minutes to survive
    MapId mapId = MapId::Non;          // Non in every row; no condition reads it
    TalentId talentId = TalentId::Non; // Non in every row; no condition reads it
    int32_t talentLevel = 0;           // 0 in every row; no condition reads it
    int32_t killMonsterAmount = 0;     // KillMonster: lifetime kills needed
    // KillMonster: the kind counted; Non = all monsters.
    MonsterId monsterId = MonsterId::Non;
    int32_t destroyCandlestickAmount = 0; // DestroyCandlestick: lifetime firepits
    // WeaponUpgrade: the weapon; Non = the run's highest-levelled weapon.
    FireManagerType fireManagerType = FireManagerType::Non;
    int32_t weaponArriveLevel = 0;                    // WeaponUpgrade: level to reach
    int32_t OwnMaxWeaponItemAmount = 0;               // OwnMaxWeaponItem: different items held
    int32_t OwnMaxWeaponAmount = 0;                   // OwnMaxWeapon: different weapons held
    int32_t gainGoldAmount = 0;                       // GainGold: gold in one run
    MapPickItemID mapPickItemID = MapPickItemID::Non; // OwnDropItem: the pick-up kind
    FireManagerType unlockWeapon = FireManagerType::Non;
    WeaponItemType unlockWeaponItem = WeaponItemType::Non;
    HeroId unlockHero = HeroId::Non;
    MapId unlockMap = MapId::Non; // Non in every row; nothing unlocks a map
    // The goal as shown on the achievement screen.
    std::string desc;
};

} // namespace cf

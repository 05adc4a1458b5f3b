#pragma once

#include "content/LevelValues.h"
#include "content/StatBonusLists.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace cf {

// The hero's stats that held items and bought talents raise. A stat indexes
// every per-level array of bonuses (LevelStatBonuses) and kStats below;
// adding one means a line here, a row in kStats, its list in StatBonusLists
// when a table row sets it, and its accessor in NamedStats.
enum class Stat : int32_t {
    HpPercentIncrease,
    Def,
    DamagePercentIncrease,
    RecoverAmount,
    FireManagerCDPercentReduce,
    AttackRangePercentIncrease,
    BulletMoveSpeedPercentIncrease,
    SkillDurationPercentIncrease,
    FireManagerFireAmountIncrease,
    MoveSpeedPercentIncrease,
    PickRangePercentIncrease,
    LuckPercent,
    ExpPercentIncrease,
    GoldPercentIncrease,
    ResurrectionAmount,
    // The doomsday difficulty values: set from a record's DoomsdayInfo, not
    // from a table list.
    DoomsMoveSpeed,
    DoomsGenMonsterDurationReducePercent,
    DoomsGenMonsterAmountIncreasePercent,
    DoomsHpPercentIncrease,
};

inline constexpr std::size_t kStatCount = 19;

constexpr std::size_t statIndex(Stat stat) { return static_cast<std::size_t>(stat); }

// One stat's values, all held as floats: the counts (projectiles, revivals,
// the tables' integer armour) are small whole numbers, exact in a float.
using StatValues = std::array<float, kStatCount>;

struct StatRow {
    Stat stat;
    const char* name; // the accessor's and the run dump's name
    bool count;       // read and dumped as a whole number
    // Takes a table row's value for `level` into `value`; null for the
    // doomsday values, which no table list holds.
    void (*takeLevel)(const StatBonusLists& row, int32_t level, float& value);
};

namespace statrow {
// The level's entry of the list; an absent list leaves the value as it was.
template <auto List>
void copy(const StatBonusLists& row, int32_t level, float& value) {
    copyLevelValue(row.*List, level, value);
}
// A revival row counts one revival per set-up, so level n counts n.
template <auto List>
void countSetUp(const StatBonusLists& row, int32_t, float& value) {
    if (row.*List) value += 1.0f;
}
} // namespace statrow

inline constexpr std::array<StatRow, kStatCount> kStats{{
    {Stat::HpPercentIncrease, "hpPercentIncrease", false, &statrow::copy<&StatBonusLists::hpPercentIncreaseList>},
    {Stat::Def, "def", false, &statrow::copy<&StatBonusLists::defList>},
    {Stat::DamagePercentIncrease, "damagePercentIncrease", false,
     &statrow::copy<&StatBonusLists::damagePercentIncreaseList>},
    {Stat::RecoverAmount, "recoverAmount", false, &statrow::copy<&StatBonusLists::recoverAmountList>},
    {Stat::FireManagerCDPercentReduce, "fireManagerCDPercentReduce", false,
     &statrow::copy<&StatBonusLists::fireManagerCDPercentReduceList>},
    {Stat::AttackRangePercentIncrease, "attackRangePercentIncrease", false,
     &statrow::copy<&StatBonusLists::attackRangePercentIncreaseList>},
    {Stat::BulletMoveSpeedPercentIncrease, "bulletMoveSpeedPercentIncrease", false,
     &statrow::copy<&StatBonusLists::bulletMoveSpeedPercentIncreaseList>},
    {Stat::SkillDurationPercentIncrease, "skillDurationPercentIncrease", false,
     &statrow::copy<&StatBonusLists::skillDurationPercentIncreaseList>},
    {Stat::FireManagerFireAmountIncrease, "fireManagerFireAmountIncrease", true,
     &statrow::copy<&StatBonusLists::fireManagerFireAmountIncreaseList>},
    {Stat::MoveSpeedPercentIncrease, "moveSpeedPercentIncrease", false,
     &statrow::copy<&StatBonusLists::moveSpeedPercentIncreaseList>},
    {Stat::PickRangePercentIncrease, "pickRangePercentIncrease", false,
     &statrow::copy<&StatBonusLists::pickRangePercentIncreaseList>},
    {Stat::LuckPercent, "luckPercent", false, &statrow::copy<&StatBonusLists::luckPercentList>},
    {Stat::ExpPercentIncrease, "expPercentIncrease", false, &statrow::copy<&StatBonusLists::expPercentIncreaseList>},
    {Stat::GoldPercentIncrease, "goldPercentIncrease", false, &statrow::copy<&StatBonusLists::goldPercentIncreaseList>},
    {Stat::ResurrectionAmount, "resurrectionAmount", true,
     &statrow::countSetUp<&StatBonusLists::resurrectionAmountList>},
    {Stat::DoomsMoveSpeed, "doomsMoveSpeed", false, nullptr},
    {Stat::DoomsGenMonsterDurationReducePercent, "doomsGenMonsterDurationReducePercent", false, nullptr},
    {Stat::DoomsGenMonsterAmountIncreasePercent, "doomsGenMonsterAmountIncreasePercent", false, nullptr},
    {Stat::DoomsHpPercentIncrease, "doomsHpPercentIncrease", false, nullptr},
}};

constexpr bool statRowsInEnumOrder() {
    for (std::size_t i = 0; i < kStats.size(); ++i) {
        if (statIndex(kStats[i].stat) != i) return false;
    }
    return true;
}
static_assert(statRowsInEnumOrder(), "kStats has one row per Stat, in the enumeration's order");
static_assert(statIndex(Stat::DoomsHpPercentIncrease) + 1 == kStatCount, "kStatCount counts every Stat");

} // namespace cf

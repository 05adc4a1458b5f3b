#pragma once

#include "content/Stat.h"

#include <cstdint>

namespace cf {

// The stats under the names the game reads them by, each a forward to
// Owner::stat(Stat). Written once for every holder of stat values (an item
// or talent level, the talent totals, the run's totals); counts read as
// whole numbers.
template <class Owner>
class NamedStats {
public:
    // Fraction added to max health.
    float hpPercentIncrease() const { return read(Stat::HpPercentIncrease); }
    // Armour, subtracted from each hit taken.
    float def() const { return read(Stat::Def); }
    float damagePercentIncrease() const { return read(Stat::DamagePercentIncrease); }
    // Health regenerated per second.
    float recoverAmount() const { return read(Stat::RecoverAmount); }
    float fireManagerCDPercentReduce() const { return read(Stat::FireManagerCDPercentReduce); }
    float attackRangePercentIncrease() const { return read(Stat::AttackRangePercentIncrease); }
    float bulletMoveSpeedPercentIncrease() const { return read(Stat::BulletMoveSpeedPercentIncrease); }
    float skillDurationPercentIncrease() const { return read(Stat::SkillDurationPercentIncrease); }
    // Projectiles added to every weapon.
    int32_t fireManagerFireAmountIncrease() const { return count(Stat::FireManagerFireAmountIncrease); }
    float moveSpeedPercentIncrease() const { return read(Stat::MoveSpeedPercentIncrease); }
    float pickRangePercentIncrease() const { return read(Stat::PickRangePercentIncrease); }
    float luckPercent() const { return read(Stat::LuckPercent); }
    float expPercentIncrease() const { return read(Stat::ExpPercentIncrease); }
    float goldPercentIncrease() const { return read(Stat::GoldPercentIncrease); }
    int32_t resurrectionAmount() const { return count(Stat::ResurrectionAmount); }
    // The doomsday difficulty values (0 without a doomsday item or talent).
    float doomsMoveSpeed() const { return read(Stat::DoomsMoveSpeed); }
    float doomsGenMonsterDurationReducePercent() const { return read(Stat::DoomsGenMonsterDurationReducePercent); }
    float doomsGenMonsterAmountIncreasePercent() const { return read(Stat::DoomsGenMonsterAmountIncreasePercent); }
    float doomsHpPercentIncrease() const { return read(Stat::DoomsHpPercentIncrease); }

private:
    float read(Stat stat) const { return static_cast<const Owner&>(*this).stat(stat); }
    int32_t count(Stat stat) const { return static_cast<int32_t>(read(stat)); }
};

} // namespace cf

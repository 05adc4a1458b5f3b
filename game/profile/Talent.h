#pragma once

#include "content/TalentId.h"
#include "run/DoomsdayInfo.h"

#include <cstdint>
#include <optional>

namespace cf {

// One bought talent: its level and the talent table's values for that level
// (each value is the level's total, not a sum over levels; lists the row
// does not fill stay 0). Only talents with a table row can exist.
class Talent {
public:
    // Level 1 of a talent with a table row (asserts on one without).
    explicit Talent(TalentId id);

    TalentId id() const { return _id; }
    int32_t level() const { return _level; }
    int32_t maxLevel() const { return _maxLevel; }

    float hpPercentIncrease() const { return _hpPercentIncrease; }
    float def() const { return _def; }
    float damagePercentIncrease() const { return _damagePercentIncrease; }
    float recoverAmount() const { return _recoverAmount; }
    float fireManagerCDPercentReduce() const { return _fireManagerCDPercentReduce; }
    float attackRangePercentIncrease() const { return _attackRangePercentIncrease; }
    float bulletMoveSpeedPercentIncrease() const { return _bulletMoveSpeedPercentIncrease; }
    float skillDurationPercentIncrease() const { return _skillDurationPercentIncrease; }
    int32_t fireManagerFireAmountIncrease() const { return _fireManagerFireAmountIncrease; }
    float moveSpeedPercentIncrease() const { return _moveSpeedPercentIncrease; }
    float pickRangePercentIncrease() const { return _pickRangePercentIncrease; }
    float luckPercent() const { return _luckPercent; }
    float expPercentIncrease() const { return _expPercentIncrease; }
    float goldPercentIncrease() const { return _goldPercentIncrease; }
    int32_t resurrectionAmount() const { return _resurrectionAmount; }
    bool doomsday() const { return _doomsday; }
    void setDoomsday(bool v) { _doomsday = v; }

    // Present only for the ZuZhou (curse) talent: the doomsday difficulty
    // values of its level.
    std::optional<DoomsdayInfo> doomsdayInfo;

    // One level up, taking the new level's table values. No cap check: the
    // callers stay within 1..maxLevel.
    void addLevel();
    bool isMaxLevel() const { return _level >= _maxLevel; }
    void addResurrectionAmount() { ++_resurrectionAmount; }
    void subResurrectionAmount() { --_resurrectionAmount; }

private:
    void initDataByLevel();

    TalentId _id;
    int32_t _level = 1;
    int32_t _maxLevel = 8;  // replaced by the row's maxLevel at each set-up
    float _hpPercentIncrease = 0;
    float _def = 0;
    float _damagePercentIncrease = 0;
    float _recoverAmount = 0;
    float _fireManagerCDPercentReduce = 0;
    float _attackRangePercentIncrease = 0;
    float _bulletMoveSpeedPercentIncrease = 0;
    float _skillDurationPercentIncrease = 0;
    int32_t _fireManagerFireAmountIncrease = 0;
    float _moveSpeedPercentIncrease = 0;
    float _pickRangePercentIncrease = 0;
    float _luckPercent = 0;
    float _expPercentIncrease = 0;
    float _goldPercentIncrease = 0;
    int32_t _resurrectionAmount = 0;
    bool _doomsday = false;
};

} // namespace cf

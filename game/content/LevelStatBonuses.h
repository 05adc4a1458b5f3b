#pragma once

#include "content/StatBonusLists.h"

#include <cstdint>

namespace cf {

// One level's stat bonuses, copied from a table row's per-level lists: the
// shared part of a held item and a bought talent. The stat totals sum these.
// Lists the row does not fill leave their value at 0.
class LevelStatBonuses {
public:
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
    void setDoomsday(bool value) { _doomsday = value; }

    // Revival counters; nothing in play spends a revival.
    void addResurrectionAmount() { ++_resurrectionAmount; }
    void subResurrectionAmount() { --_resurrectionAmount; }

protected:
    // Takes the level's entry of every list the row fills. A revival row
    // counts one revival per set-up, so level n counts n.
    void takeLevel(const StatBonusLists& row, int32_t level);

    bool _doomsday = false;

private:
    float _hpPercentIncrease = 0.0f;
    float _def = 0.0f; // the tables' integer armour, held as a float
    float _damagePercentIncrease = 0.0f;
    float _recoverAmount = 0.0f;
    float _fireManagerCDPercentReduce = 0.0f;
    float _attackRangePercentIncrease = 0.0f;
    float _bulletMoveSpeedPercentIncrease = 0.0f;
    float _skillDurationPercentIncrease = 0.0f;
    int32_t _fireManagerFireAmountIncrease = 0;
    float _moveSpeedPercentIncrease = 0.0f;
    float _pickRangePercentIncrease = 0.0f;
    float _luckPercent = 0.0f;
    float _expPercentIncrease = 0.0f;
    float _goldPercentIncrease = 0.0f;
    int32_t _resurrectionAmount = 0;
};

} // namespace cf

#pragma once

#include "content/WeaponItemType.h"
#include "run/DoomsdayInfo.h"

#include <cstdint>
#include <memory>

namespace cf {

// One held item of the run: its type and level and the stat bonuses of that
// level copied from the item table. The stat totals sum these over the held
// items.
class WeaponAssistItemInfo {
public:
    // Level 1 of `type`; the doomsday item also gets its difficulty values.
    explicit WeaponAssistItemInfo(WeaponItemType type);
    WeaponAssistItemInfo(const WeaponAssistItemInfo&) = delete;
    WeaponAssistItemInfo& operator=(const WeaponAssistItemInfo&) = delete;

    // One level up. It does not check the item's top level: the award
    // selection never offers an item that has reached it.
    void addLevel();
    // At the table's top level (2 or 5).
    bool isMaxLevel() const { return _level >= _maxLevel; }
    int32_t maxLevel() const { return _maxLevel; }

    // Revival counters; nothing in play spends a revival.
    void addResurrectionAmount() { ++_resurrectionAmount; }
    void subResurrectionAmount() { --_resurrectionAmount; }

    WeaponItemType type() const { return _type; }
    int32_t level() const { return _level; }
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

    // The doomsday item's values; null for every other item.
    std::unique_ptr<DoomsdayInfo> doomsdayInfo;

private:
    // Copies the bonuses of the current level from the item table.
    void initDataByLevel();

    WeaponItemType _type;
    int32_t _level = 1;
    // 8 until the first table read, then the row's top level.
    int32_t _maxLevel = 8;
    float _hpPercentIncrease = 0.0f;
    float _def = 0.0f;  // the table's integer armour, held as a float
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
    // One revival per level set-up of a revival item, so level n counts n.
    int32_t _resurrectionAmount = 0;
    bool _doomsday = false;
};

} // namespace cf

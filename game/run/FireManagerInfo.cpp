/*
 * Serves a held weapon's numbers in two stages. Construction and addLevel run initDataByLevel,
 * which copies the base numbers of the current level out of the weapon table into fields. Getters
 * such as cd and damage then apply the hero's totals from PropertyManager and store nothing back,
 * so bonuses never compound from read to read.
 */
#include "run/FireManagerInfo.h"

#include "content/LevelValues.h"
#include "content/WeaponConfig.h"
#include "engine/core/Log.h"
#include "run/PropertyManager.h"
#include "run/RunMath.h"

#include <cstddef>
#include <string>

namespace cf {

namespace {

// The shortest cooldown a weapon can have once reductions reach 100 %.
constexpr float kCooldownFloor = 0.1f;

} // namespace

FireManagerInfo::FireManagerInfo(FireManagerType type, const PropertyManager& owner)
    : _type(type), _propertyManager(&owner) {
    initDataByLevel();
}

void FireManagerInfo::addLevel() {
    // From level 1, the seventh call reaches level 8 and the eighth sets the super form; calls
    // after that leave the level at 8.
    if (_level < maxLevel) {
        ++_level;
        initDataByLevel();
    } else {
        _superWeapon = true;
    }
}

void FireManagerInfo::initDataByLevel() {
    const WeaponInfo* info = WeaponConfig::getWeaponInfoByFireManagerType(_type);
    if (!info) {
        eng::logError("FireManagerInfo: no weapon row for " + enumToString(_type) + "; its values stay 0");
        return;
    }
    copyLevelValue(info->cdList, _level, _cd);
    copyLevelValue(info->durationList, _level, _duration);
    copyLevelValue(info->amountList, _level, _amount);
    // Levels count from 1 and the list from 0, so level 3 reads index 2. A level outside the list
    // keeps the previous damage.
    if (_level >= 1 && static_cast<std::size_t>(_level) <= info->damageList.size())
        _damage = info->damageList[static_cast<std::size_t>(_level - 1)];
    copyLevelValue(info->penetrateAmountList, _level, _penetrateAmount);
    copyLevelValue(info->damageRangeList, _level, _attackRange);
    copyLevelValue(info->speedList, _level, _moveSpeed);
    // Turning speed shares speedList with moving speed, so a change to that table list affects
    // both.
    copyLevelValue(info->speedList, _level, _rotateSpeed);
    copyLevelValue(info->repelList, _level, _repel);
    copyLevelValue(info->damageIntervalList, _level, _damageInterval);
    _penetrateWall = true;
}

float FireManagerInfo::cd() const {
    const float reduced = _cd * (1.0f - _propertyManager->fireManagerCDPercentReduce());
    // The floor replaces only a result of zero or less: 2 seconds at a 50 % reduction give 1
    // second, at 100 % they give 0.1.
    return reduced <= 0.0f ? kCooldownFloor : reduced;
}

float FireManagerInfo::duration() const {
    return _duration * (1.0f + _propertyManager->skillDurationPercentIncrease());
}

int32_t FireManagerInfo::amount() const { return _amount + _propertyManager->fireManagerFireAmountIncrease(); }

int32_t FireManagerInfo::damage() const {
    // Base damage 10 with a bonus of 0.25 makes 12.5, which is dealt as 12.
    return truncateDesignValue((1.0f + _propertyManager->damagePercentIncrease()) * static_cast<float>(_damage));
}

float FireManagerInfo::attackRange() const { return _attackRange + _propertyManager->attackRangePercentIncrease(); }

float FireManagerInfo::moveSpeed() const {
    return _moveSpeed * (1.0f + _propertyManager->bulletMoveSpeedPercentIncrease());
}

float FireManagerInfo::rotateSpeed() const {
    return _rotateSpeed * (1.0f + _propertyManager->bulletMoveSpeedPercentIncrease());
}

} // namespace cf

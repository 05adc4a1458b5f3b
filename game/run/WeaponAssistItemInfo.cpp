#include "run/WeaponAssistItemInfo.h"

#include "content/WeaponItemConfig.h"
#include "engine/core/Log.h"
#include "run/LevelValues.h"

namespace cf {

WeaponAssistItemInfo::WeaponAssistItemInfo(WeaponItemType type) : _type(type)
{
    if (type == WeaponItemType::MoRi) doomsdayInfo = std::make_unique<DoomsdayInfo>();
    initDataByLevel();
}

void WeaponAssistItemInfo::addLevel()
{
    ++_level;
    initDataByLevel();
}

void WeaponAssistItemInfo::initDataByLevel()
{
    const WeaponItemInfo* info = WeaponItemConfig::getWeaponItemInfoByType(_type);
    if (!info) {
        eng::logError("WeaponAssistItemInfo: no item row for " + enumToString(_type) + "; its bonuses stay 0");
        return;
    }
    copyLevelValue(info->hpPercentIncreaseList, _level, _hpPercentIncrease);
    if (auto armour = valueAtLevel(info->defList, _level)) _def = static_cast<float>(*armour);
    copyLevelValue(info->damagePercentIncreaseList, _level, _damagePercentIncrease);
    copyLevelValue(info->recoverAmountList, _level, _recoverAmount);
    copyLevelValue(info->fireManagerCDPercentReduceList, _level, _fireManagerCDPercentReduce);
    copyLevelValue(info->attackRangePercentIncreaseList, _level, _attackRangePercentIncrease);
    copyLevelValue(info->bulletMoveSpeedPercentIncreaseList, _level, _bulletMoveSpeedPercentIncrease);
    copyLevelValue(info->skillDurationPercentIncreaseList, _level, _skillDurationPercentIncrease);
    copyLevelValue(info->fireManagerFireAmountIncreaseList, _level, _fireManagerFireAmountIncrease);
    copyLevelValue(info->moveSpeedPercentIncreaseList, _level, _moveSpeedPercentIncrease);
    copyLevelValue(info->pickRangePercentIncreaseList, _level, _pickRangePercentIncrease);
    copyLevelValue(info->luckPercentList, _level, _luckPercent);
    copyLevelValue(info->expPercentIncreaseList, _level, _expPercentIncrease);
    copyLevelValue(info->goldPercentIncreaseList, _level, _goldPercentIncrease);
    // A revival row counts one revival per set-up, whatever its values.
    if (info->resurrectionAmountList) ++_resurrectionAmount;
    if (info->doomsday) {
        _doomsday = true;
        if (!doomsdayInfo) doomsdayInfo = std::make_unique<DoomsdayInfo>();
        doomsdayInfo->initDataByLevel(_level);
    }
    _maxLevel = info->maxLevel;
}

} // namespace cf

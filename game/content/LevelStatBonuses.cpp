#include "content/LevelStatBonuses.h"

#include "content/LevelValues.h"

namespace cf {

void LevelStatBonuses::takeLevel(const StatBonusLists& row, int32_t level) {
    copyLevelValue(row.hpPercentIncreaseList, level, _hpPercentIncrease);
    copyLevelValue(row.defList, level, _def);
    copyLevelValue(row.damagePercentIncreaseList, level, _damagePercentIncrease);
    copyLevelValue(row.recoverAmountList, level, _recoverAmount);
    copyLevelValue(row.fireManagerCDPercentReduceList, level, _fireManagerCDPercentReduce);
    copyLevelValue(row.attackRangePercentIncreaseList, level, _attackRangePercentIncrease);
    copyLevelValue(row.bulletMoveSpeedPercentIncreaseList, level, _bulletMoveSpeedPercentIncrease);
    copyLevelValue(row.skillDurationPercentIncreaseList, level, _skillDurationPercentIncrease);
    copyLevelValue(row.fireManagerFireAmountIncreaseList, level, _fireManagerFireAmountIncrease);
    copyLevelValue(row.moveSpeedPercentIncreaseList, level, _moveSpeedPercentIncrease);
    copyLevelValue(row.pickRangePercentIncreaseList, level, _pickRangePercentIncrease);
    copyLevelValue(row.luckPercentList, level, _luckPercent);
    copyLevelValue(row.expPercentIncreaseList, level, _expPercentIncrease);
    copyLevelValue(row.goldPercentIncreaseList, level, _goldPercentIncrease);
    if (row.resurrectionAmountList) ++_resurrectionAmount;
}

} // namespace cf

/*
 * Fills a bonus record from one table row at a given level. takeLevel overwrites a field when its
 * list has a value for that level and otherwise leaves it alone, so calling it again at a higher
 * level replaces values and does not add them up. The resurrection count is the exception, as it
 * grows with each call.
 */
#include "run/LevelStatBonuses.h"

namespace cf {
namespace {

// The list's element type may differ from the field's, hence the cast, which copyLevelValue does
// not make.
template <class From, class To>
void takeValue(const LevelList<From>& list, int32_t level, To& field) {
    if (auto value = valueAtLevel(list, level)) field = static_cast<To>(*value);
}

} // namespace

void LevelStatBonuses::takeLevel(const StatBonusLists& row, int32_t level) {
    takeValue(row.hpPercentIncreaseList, level, _hpPercentIncrease);
    takeValue(row.defList, level, _def);
    takeValue(row.damagePercentIncreaseList, level, _damagePercentIncrease);
    takeValue(row.recoverAmountList, level, _recoverAmount);
    takeValue(row.fireManagerCDPercentReduceList, level, _fireManagerCDPercentReduce);
    takeValue(row.attackRangePercentIncreaseList, level, _attackRangePercentIncrease);
    takeValue(row.bulletMoveSpeedPercentIncreaseList, level, _bulletMoveSpeedPercentIncrease);
    takeValue(row.skillDurationPercentIncreaseList, level, _skillDurationPercentIncrease);
    takeValue(row.fireManagerFireAmountIncreaseList, level, _fireManagerFireAmountIncrease);
    takeValue(row.moveSpeedPercentIncreaseList, level, _moveSpeedPercentIncrease);
    takeValue(row.pickRangePercentIncreaseList, level, _pickRangePercentIncrease);
    takeValue(row.luckPercentList, level, _luckPercent);
    takeValue(row.expPercentIncreaseList, level, _expPercentIncrease);
    takeValue(row.goldPercentIncreaseList, level, _goldPercentIncrease);
    // Only the list's presence counts here, not its values or the level: three calls on such a row
    // add 3.
    if (row.resurrectionAmountList) ++_resurrectionAmount;
}

} // namespace cf

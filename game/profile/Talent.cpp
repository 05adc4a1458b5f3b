#include "profile/Talent.h"

#include "content/TalentConfig.h"

#include <cassert>

namespace cf {
namespace {
// Copies the level's entry of a list the row fills; a list it does not fill
// leaves the field as it was (0 from creation).
template <class From, class To>
void takeLevel(const LevelList<From>& list, int32_t level, To& field) {
    if (auto v = valueAtLevel(list, level)) field = static_cast<To>(*v);
}
} // namespace

Talent::Talent(TalentId id) : _id(id) {
    assert(TalentConfig::getTalentInfoById(id) && "Talent: only talents of the talent table can exist");
    if (id == TalentId::ZuZhou) doomsdayInfo.emplace();
    initDataByLevel();
}

void Talent::addLevel() {
    ++_level;
    initDataByLevel();
}

void Talent::initDataByLevel() {
    const TalentInfo* row = TalentConfig::getTalentInfoById(_id);
    if (!row) return;
    takeLevel(row->hpPercentIncreaseList, _level, _hpPercentIncrease);
    takeLevel(row->defList, _level, _def);
    takeLevel(row->damagePercentIncreaseList, _level, _damagePercentIncrease);
    takeLevel(row->recoverAmountList, _level, _recoverAmount);
    takeLevel(row->fireManagerCDPercentReduceList, _level, _fireManagerCDPercentReduce);
    takeLevel(row->attackRangePercentIncreaseList, _level, _attackRangePercentIncrease);
    takeLevel(row->bulletMoveSpeedPercentIncreaseList, _level, _bulletMoveSpeedPercentIncrease);
    takeLevel(row->skillDurationPercentIncreaseList, _level, _skillDurationPercentIncrease);
    takeLevel(row->fireManagerFireAmountIncreaseList, _level, _fireManagerFireAmountIncrease);
    takeLevel(row->moveSpeedPercentIncreaseList, _level, _moveSpeedPercentIncrease);
    takeLevel(row->pickRangePercentIncreaseList, _level, _pickRangePercentIncrease);
    takeLevel(row->luckPercentList, _level, _luckPercent);
    takeLevel(row->expPercentIncreaseList, _level, _expPercentIncrease);
    takeLevel(row->goldPercentIncreaseList, _level, _goldPercentIncrease);
    // A revival row counts one revival per set-up, i.e. per level.
    if (row->resurrectionAmountList) ++_resurrectionAmount;
    if (row->doomsday) {
        _doomsday = true;
        if (!doomsdayInfo) doomsdayInfo.emplace();
        doomsdayInfo->initDataByLevel(_level);
    }
    _maxLevel = row->maxLevel;
}

} // namespace cf

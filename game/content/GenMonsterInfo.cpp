/*
 * Puts a spawn entry's counters into the same starting state at construction and on reset: an
 * entry with cd 5 begins with 5 seconds already accumulated.
 */
#include "content/GenMonsterInfo.h"

namespace cf {

GenMonsterInfo::GenMonsterInfo(MonsterId id, float cd, float duration, int32_t amount, bool isBoss, bool circleGen)
    : id(id), cd(cd), duration(duration), amount(amount), isBoss(isBoss), time(cd), createdBoss(false), waitCreate(0),
      circleGen(circleGen) {}

void GenMonsterInfo::reset() const {
    createdBoss = false;
    waitCreate = 0;
    time = cd;
}

} // namespace cf

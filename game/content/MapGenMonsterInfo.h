#pragma once

#include "content/MapGenMonsterInfoID.h"
#include "content/MinuteGenMonsterInfo.h"

#include <vector>

namespace cf {

// One spawn schedule: the minute entries in run order.
struct MapGenMonsterInfo {
    // The minute entry at position `minute` of the list (position p is used
    // while p whole minutes of the run have passed), or nullptr when the
    // position is negative or past the last entry.
    const MinuteGenMonsterInfo* getMinuteGenMonsterInfoByMinute(int minute) const;

    MapGenMonsterInfoID id;
    std::vector<MinuteGenMonsterInfo> list;
};

} // namespace cf

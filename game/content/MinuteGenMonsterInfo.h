#pragma once

#include "content/GenMonsterInfo.h"

#include <cstdint>
#include <vector>

namespace cf {

// The spawn entries of one minute of a schedule.
struct MinuteGenMonsterInfo {
    // 1-based label of the minute. Not a key: the schedule is indexed by
    // position, and the last two positions of the main schedule share label 30.
    int32_t minute;
    std::vector<GenMonsterInfo> list;
};

} // namespace cf

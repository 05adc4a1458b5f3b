/*
 * Finds a minute entry by zero-based position: in a list of 31 entries, 30 gives the last one and
 * 31 gives nullptr.
 */
#include "content/MapGenMonsterInfo.h"

#include <cstddef>

namespace cf {

const MinuteGenMonsterInfo* MapGenMonsterInfo::getMinuteGenMonsterInfoByMinute(int minute) const {
    if (minute < 0 || static_cast<std::size_t>(minute) >= list.size()) return nullptr;
    return &list[static_cast<std::size_t>(minute)];
}

} // namespace cf

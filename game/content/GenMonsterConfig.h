#pragma once

#include "content/MapGenMonsterInfo.h"
#include "content/MapGenMonsterInfoID.h"

#include <vector>

namespace cf {

// The spawn schedules: first Grassland (31 minute entries, used by every
// map), then Library (no entries). Built on first use and kept for the whole
// process; only the entries' scheduler counters ever change.
class GenMonsterConfig {
public:
    GenMonsterConfig() = delete;

    static const std::vector<MapGenMonsterInfo>& list();

    // The schedule with that id, or nullptr.
    static const MapGenMonsterInfo* getInfoById(MapGenMonsterInfoID id);
};

} // namespace cf

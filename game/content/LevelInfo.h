#pragma once

#include "content/MapId.h"
#include "content/MapInfo.h"

#include <string>

namespace cf {

// The map chosen for one run, created by the run state.
struct LevelInfo {
    // mapInfo is the map table row of `id`, or nullptr for an absent id.
    explicit LevelInfo(MapId id);

    // Never set or read; the chosen map is mapInfo.
    std::string mapId;
    // The wave scheduler reads the spawn schedule through this row.
    const MapInfo* mapInfo;
};

} // namespace cf

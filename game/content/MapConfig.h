#pragma once

#include "content/MapId.h"
#include "content/MapInfo.h"

#include <vector>

namespace cf {

// The map table: six rows in map screen order (Grassland, Desert, Snow, Cave,
// Library, Factory), built on first use and kept for the whole process.
class MapConfig {
public:
    MapConfig() = delete;

    static const std::vector<MapInfo>& list();

    // The row of that map, or nullptr for Non or an unknown value.
    static const MapInfo* getMapInfoById(MapId id);
};

} // namespace cf

#include "content/MapConfig.h"

#include "content/TableLookup.h"

namespace cf {

namespace {

std::vector<MapInfo> buildMapTable() {
    // All six maps load the same content and the same spawn schedule; they
    // differ in name, icon and unlock state. The screen order is not the
    // MapId order (Library is fifth).
    const char* const desc = "It was dark and damp. Fortunately, zombies also find it hard to move.";
    const char* const content = "Map/map1";
    const auto schedule = MapGenMonsterInfoID::Grassland;
    return {
        MapInfo(MapId::Grassland, "Swamp", desc, content, schedule),
        MapInfo(MapId::Desert, "Desert", desc, content, schedule),
        MapInfo(MapId::Snow, "Snow", desc, content, schedule),
        MapInfo(MapId::Cave, "Cave", desc, content, schedule),
        MapInfo(MapId::Library, "Library", desc, content, schedule),
        MapInfo(MapId::Factory, "Factory", desc, content, schedule),
    };
}

} // namespace

const std::vector<MapInfo>& MapConfig::list() {
    static const std::vector<MapInfo> rows = buildMapTable();
    return rows;
}

const MapInfo* MapConfig::getMapInfoById(MapId id) {
    return findFirst(list(), id, [](const MapInfo& row) { return row.id(); });
}

} // namespace cf

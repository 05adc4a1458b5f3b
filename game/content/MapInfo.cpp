/*
 * Builds a map row and links it to its spawn schedule, which stays in the spawn table and is
 * shared by rows with the same schedule id.
 */
#include "content/MapInfo.h"

#include "content/GenMonsterConfig.h"

#include <utility>

namespace cf {

MapInfo::MapInfo(MapId id, std::string name, std::string desc, std::string mapPath,
                 MapGenMonsterInfoID mapGenMonsterInfoID)
    : _id(id), _name(std::move(name)), _desc(std::move(desc)), _mapPath(std::move(mapPath)),
      _mapGenMonsterInfoID(mapGenMonsterInfoID) {
    initData(MapId::Non, mapGenMonsterInfoID);
}

void MapInfo::initData(MapId /*id*/, MapGenMonsterInfoID mapGenMonsterInfoID) {
    // The pointer stays good because that table is a static that is never resized; an id without a
    // schedule gives nullptr.
    _mapGenMonsterInfo = GenMonsterConfig::getInfoById(mapGenMonsterInfoID);
}

} // namespace cf

/*
 * Resolves the map id to its table row once, at construction; the row still belongs to the map
 * table.
 */
#include "content/LevelInfo.h"

#include "content/MapConfig.h"

namespace cf {

LevelInfo::LevelInfo(MapId id) : mapInfo(MapConfig::getMapInfoById(id)) {}

} // namespace cf

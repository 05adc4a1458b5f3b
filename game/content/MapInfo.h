#pragma once

#include "content/MapGenMonsterInfo.h"
#include "content/MapGenMonsterInfoID.h"
#include "content/MapId.h"

#include <string>

namespace cf {

// One row of the map table, read through accessors.
class MapInfo {
public:
    // Stores the row and attaches its spawn schedule (initData), so building
    // the map table builds the spawn table first.
    MapInfo(MapId id, std::string name, std::string desc, std::string mapPath, MapGenMonsterInfoID mapGenMonsterInfoID);

    // Looks up the schedule of `mapGenMonsterInfoID` and keeps it (shared with
    // the spawn table, not owned). The map id argument is not used; rows pass
    // MapId::Non.
    void initData(MapId id, MapGenMonsterInfoID mapGenMonsterInfoID);

    MapId id() const noexcept { return _id; }
    const std::string& name() const noexcept { return _name; }
    const std::string& desc() const noexcept { return _desc; }
    // Resource path of the map content loaded for a run.
    const std::string& mapPath() const noexcept { return _mapPath; }
    MapGenMonsterInfoID mapGenMonsterInfoID() const noexcept { return _mapGenMonsterInfoID; }
    const MapGenMonsterInfo* mapGenMonsterInfo() const noexcept { return _mapGenMonsterInfo; }

private:
    MapId _id;
    std::string _name;
    std::string _desc;
    std::string _mapPath;
    MapGenMonsterInfoID _mapGenMonsterInfoID;
    const MapGenMonsterInfo* _mapGenMonsterInfo = nullptr;
};

} // namespace cf

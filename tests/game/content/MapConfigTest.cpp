/*
 * Checks the map table, its lookup by id and the links from a map to its spawn schedule and from a
 * level to its map. Several checks compare addresses because callers are expected to reach the one
 * shared object through different routes. The tests modify nothing, so their order does not
 * matter.
 */
#include "content/MapConfig.h"
#include "content/GenMonsterConfig.h"
#include "content/LevelInfo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

namespace cf {
namespace {

// The map screen shows maps in this order, which is not MapId order.
TEST(ContentMapConfig, ListOrderAndNames) {
    struct Row {
        MapId id;
        const char* name;
    };
    const Row expected[] = {
        {MapId::Grassland, "Swamp"}, {MapId::Desert, "Desert"},   {MapId::Snow, "Snow"},
        {MapId::Cave, "Cave"},       {MapId::Library, "Library"}, {MapId::Factory, "Factory"},
    };
    const auto& list = MapConfig::list();
    ASSERT_EQ(list.size(), std::size(expected));
    for (std::size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(list[i].id(), expected[i].id);
        EXPECT_EQ(list[i].name(), expected[i].name);
        // Path and description are the same for all six rows; giving a map its own means moving
        // them into the expected rows.
        EXPECT_EQ(list[i].mapPath(), "Map/map1");
        EXPECT_EQ(list[i].desc(), "It was dark and damp. Fortunately, zombies also find it hard to move.");
    }
}

TEST(ContentMapConfig, EachMapIdFindsExactlyOneRow) {
    const auto& list = MapConfig::list();
    for (int32_t raw = 1; raw <= 6; ++raw) {
        const auto id = static_cast<MapId>(raw);
        // List order differs from id order, so the row is searched for and not indexed. The count
        // also catches an id that appears twice.
        EXPECT_EQ(std::count_if(list.begin(), list.end(), [&](const MapInfo& m) { return m.id() == id; }), 1);
        const MapInfo* info = MapConfig::getMapInfoById(id);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->id(), id);
    }
    EXPECT_EQ(MapConfig::getMapInfoById(MapId::Desert)->name(), "Desert");
    EXPECT_EQ(MapConfig::getMapInfoById(MapId::Library)->name(), "Library");
    EXPECT_EQ(MapConfig::getMapInfoById(MapId::Non), nullptr);
    EXPECT_EQ(MapConfig::getMapInfoById(static_cast<MapId>(7)), nullptr);
}

// The wave scheduler keeps its counters on the shared schedule, so every map
// must point at the spawn table's own Grassland object, not a copy.
TEST(ContentMapConfig, EveryMapSharesTheGrasslandSchedule) {
    const MapGenMonsterInfo* grassland = GenMonsterConfig::getInfoById(MapGenMonsterInfoID::Grassland);
    // Without this stop, a missing schedule could go unnoticed, as null would equal null in the
    // loop below.
    ASSERT_NE(grassland, nullptr);
    for (const MapInfo& map : MapConfig::list()) {
        EXPECT_EQ(map.mapGenMonsterInfoID(), MapGenMonsterInfoID::Grassland);
        EXPECT_EQ(map.mapGenMonsterInfo(), grassland) << map.name();
    }
}

TEST(ContentLevelInfo, HoldsTheTableRowOfItsMap) {
    // The level holds a pointer to the table's row, so it must be the same address the lookup
    // returns.
    EXPECT_EQ(LevelInfo(MapId::Cave).mapInfo, MapConfig::getMapInfoById(MapId::Cave));
    EXPECT_EQ(LevelInfo(MapId::Cave).mapInfo->name(), "Cave");
    // A level can be built for Non, but its mapInfo is then null and has to be checked before use.
    EXPECT_EQ(LevelInfo(MapId::Non).mapInfo, nullptr);
}

} // namespace
} // namespace cf

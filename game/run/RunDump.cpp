/*
 * Turns the current run into one JSON object by reading the player's state and its build. The
 * helpers each render one part of the build, and runDumpJson joins them with the hero, map and
 * progress values. Nothing in the run is changed.
 */
#include "run/RunDump.h"

#include "content/EnumNames.h"
#include "content/Stat.h"
#include "run/PlayerInfo.h"

#include <string>

namespace cf {

namespace {

nlohmann::json weaponsJson(const PropertyManager& build) {
    // Starting from array() makes an empty build appear as [] rather than null.
    nlohmann::json weapons = nlohmann::json::array();
    for (const FireManagerInfo& weapon : build.getFireManagerInfos()) {
        weapons.push_back(
            {{"type", enumToString(weapon.type())}, {"level", weapon.level()}, {"superWeapon", weapon.superWeapon()}});
    }
    return weapons;
}

nlohmann::json itemsJson(const PropertyManager& build) {
    nlohmann::json items = nlohmann::json::array();
    for (const WeaponAssistItemInfo& item : build.getWeaponAssistItemInfos())
        items.push_back({{"type", enumToString(item.type())}, {"level", item.level()}});
    return items;
}

nlohmann::json statsJson(const PropertyManager& build) {
    nlohmann::json stats = nlohmann::json::object();
    for (const StatRow& row : kStats) {
        const float value = build.stat(row.stat);
        // Counts are written as JSON integers, dropping any fraction; the other stats keep their
        // float value.
        if (row.count)
            stats[row.name] = static_cast<int32_t>(value);
        else
            stats[row.name] = value;
    }
    stats["doomsday"] = build.doomsday();
    return stats;
}

} // namespace

nlohmann::json runDumpJson() {
    const PlayerInfo* run = PlayerInfo::current();
    // This check comes before heroInfo() is dereferenced below. The returned nullptr becomes a
    // JSON null.
    if (!run || !run->isInitialised()) return nullptr;
    const PropertyManager& build = run->propertyManager();
    // Either the level info or its map may be missing; the dump then names the map "Non".
    const MapInfo* map = run->levelInfo() ? run->levelInfo()->mapInfo : nullptr;
    return {
        {"hero", enumToString(run->heroInfo()->id)},
        {"map", map ? enumToString(map->id()) : std::string("Non")},
        {"level", run->level()},
        {"exp", run->exp()},
        {"hp", run->hp()},
        {"maxHp", run->maxHp()},
        {"gold", run->gold()},
        {"kills", run->killMonsterAmount()},
        {"ended", run->runEnded()},
        {"weapons", weaponsJson(build)},
        {"items", itemsJson(build)},
        {"stats", statsJson(build)},
    };
}

} // namespace cf

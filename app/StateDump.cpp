#include "StateDump.h"

#include "GameAudio.h"

#include "content/EnumNames.h"
#include "core/RunKeeper.h"
#include "profile/ProfileDump.h"
#include "run/RunDump.h"
#include "screens/ScreenDump.h"
#include "weapons/WeaponDump.h"
#include "world/WorldDump.h"

namespace app {
namespace {

// The world as the registries see it, with the hero's live weapons and
// their bullets (null between runs).
nlohmann::json worldWithWeapons() {
    nlohmann::json world = cf::worldDumpJson();
    if (world.is_object()) world["weapons"] = cf::weaponsDumpJson();
    return world;
}

// The run kept from an earlier process and offered on the start screen;
// null when there is none.
nlohmann::json keptRun() {
    const cf::RunKeeper* keeper = cf::RunKeeper::instance();
    const auto offer = keeper ? keeper->offer() : std::nullopt;
    if (!offer) return nullptr;
    return {{"hero", cf::enumToString(offer->hero)},
            {"map", cf::enumToString(offer->map)},
            {"clock", offer->clock},
            {"level", offer->level},
            {"gold", offer->gold}};
}

// A new part is one row.
const StateDumpPart kParts[] = {
    {"profile", cf::profileDumpJson},
    {"run", cf::runDumpJson},
    {"keptRun", keptRun},
    {"world", worldWithWeapons},
    {"screens", cf::ScreenDump::capture},
    {"audio", audioDump},
    {"display", cf::ScreenDump::display},
};

} // namespace

nlohmann::json captureStateDump() {
    nlohmann::json dump = nlohmann::json::object();
    for (const StateDumpPart& part : kParts) dump[part.key] = part.capture();
    return dump;
}

} // namespace app

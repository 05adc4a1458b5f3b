#include "StateDump.h"

#include "profile/ProfileDump.h"
#include "run/RunDump.h"
#include "screens/ScreenDump.h"
#include "world/WorldDump.h"

namespace app {
namespace {

// A new part is one row.
const StateDumpPart kParts[] = {
    {"profile", cf::profileDumpJson},
    {"run", cf::runDumpJson},
    {"world", cf::worldDumpJson},
    {"screens", cf::ScreenDump::capture},
};

} // namespace

nlohmann::json captureStateDump() {
    nlohmann::json dump = nlohmann::json::object();
    for (const StateDumpPart& part : kParts) dump[part.key] = part.capture();
    return dump;
}

} // namespace app

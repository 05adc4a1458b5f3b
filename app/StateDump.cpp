#include "StateDump.h"

#include "profile/ProfileDump.h"
#include "run/RunDump.h"

namespace app {
namespace {

nlohmann::json noScreens() { return nlohmann::json::array(); }

// A new part is one row.
const StateDumpPart kParts[] = {
    {"profile", cf::profileDumpJson},
    {"run", cf::runDumpJson},
    {"screens", noScreens},
};

} // namespace

nlohmann::json captureStateDump() {
    nlohmann::json dump = nlohmann::json::object();
    for (const StateDumpPart& part : kParts) dump[part.key] = part.capture();
    return dump;
}

} // namespace app

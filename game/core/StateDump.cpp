/*
 * Joins the profile's and the run's own dumps into one JSON object under fixed keys.
 */
#include "core/StateDump.h"

#include "profile/ProfileDump.h"
#include "run/RunDump.h"

namespace cf {

nlohmann::json StateDump::capture() {
    nlohmann::json dump;
    dump["profile"] = profileDumpJson();
    dump["run"] = runDumpJson();
    dump["screens"] = nlohmann::json::array();
    return dump;
}

} // namespace cf

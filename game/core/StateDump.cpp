#include "core/StateDump.h"

#include "core/GameManager.h"

namespace cf {

nlohmann::json StateDump::capture() {
    nlohmann::json dump;
    dump["profile"] = nullptr;
    dump["run"] = nullptr;
    dump["screens"] = nlohmann::json::array();
    return dump;
}

} // namespace cf

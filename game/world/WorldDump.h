#pragma once
#include <nlohmann/json.hpp>

namespace cf {

// The `world` part of a state dump while a run is on (null between runs):
// the clock, the pause flag, the hero (position, health, facing, action),
// the monsters (total, per kind, bosses marked), the gems with the pending
// experience, the firepits and the pick-ups by kind.
nlohmann::json worldDumpJson();

} // namespace cf

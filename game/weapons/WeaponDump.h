#pragma once
#include <nlohmann/json.hpp>

namespace cf {

// The live weapons for the `world` part of a state dump, in the order they
// were gained: type, level, evolved, cooldown counter (seconds), whether
// the weapon is idle, and its bullets out of the pool and made so far. An
// empty array between runs.
nlohmann::json weaponsDumpJson();

} // namespace cf

#pragma once
#include <nlohmann/json.hpp>

namespace cf {

// The `run` part of a state dump: null between runs.
nlohmann::json runDumpJson();

} // namespace cf

#pragma once
#include <nlohmann/json.hpp>

namespace cf {

// The `profile` part of a state dump: the save file's keys with the live
// profile's values; null until the profile exists.
nlohmann::json profileDumpJson();

} // namespace cf

#pragma once
#include <nlohmann/json.hpp>

namespace app {

// One part of what the scripts' `dump` line writes: its key in the dump's
// object and what it holds now.
struct StateDumpPart {
    const char* key;
    nlohmann::json (*capture)();
};

// The game's whole visible state as one JSON object, one key per part of
// the table in StateDump.cpp: the profile (the save file's keys with the
// live values), the run (null between runs), the names of the open screens.
nlohmann::json captureStateDump();

} // namespace app

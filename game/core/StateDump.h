#pragma once
#include <nlohmann/json.hpp>

namespace cf {

// What the test scripts' `dump` line writes: the profile (the save file's
// keys with the live values), the run (null between runs) and the names of
// the open screens.
class StateDump {
public:
    static nlohmann::json capture();
};

} // namespace cf

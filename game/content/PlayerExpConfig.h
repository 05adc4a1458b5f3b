#pragma once

#include <cstdint>
#include <vector>

namespace cf {

// Experience needed per hero level. Experience is counted within the level:
// entry i (from 0) is what level i + 1 needs to reach level i + 2.
class PlayerExpConfig {
public:
    PlayerExpConfig() = delete;

    // Number of levels the table covers.
    static constexpr int maxTableLevel = 100;

    // The 100 requirements, levels 1 to 100.
    static const std::vector<int32_t>& list();

    // The requirement of `level`. Levels past the table keep the level-100
    // requirement (a hero can reach level 101 and the run state keeps asking);
    // levels below 1 do not occur and read as level 1.
    static int32_t getExpInfoByLevel(int level);
};

} // namespace cf

#include "content/PlayerExpConfig.h"

#include <algorithm>
#include <cstddef>

namespace cf {

namespace {

std::vector<int32_t> buildExpTable() {
    // Levels 1 to 50 as designed; the curve flattens at 280 around level 30.
    std::vector<int32_t> rows = {
        4,   7,   10,  13,  16,  19,  23,  27,  32,  38,  // levels 1-10
        45,  52,  60,  69,  79,  90,  101, 113, 126, 140, // 11-20
        154, 168, 183, 198, 214, 230, 245, 259, 270, 280, // 21-30
        280, 280, 280, 290, 290, 290, 290, 300, 300, 300, // 31-40
        310, 320, 330, 340, 350, 360, 370, 380, 390, 400, // 41-50
    };
    // Levels 51 to 100 rise by 15 a level from 400: 415 at 51, 1150 at 100.
    for (int level = 51; level <= PlayerExpConfig::maxTableLevel; ++level) rows.push_back(400 + 15 * (level - 50));
    return rows;
}

} // namespace

const std::vector<int32_t>& PlayerExpConfig::list() {
    static const std::vector<int32_t> rows = buildExpTable();
    return rows;
}

int32_t PlayerExpConfig::getExpInfoByLevel(int level) {
    const int clamped = std::clamp(level, 1, maxTableLevel);
    return list()[static_cast<std::size_t>(clamped - 1)];
}

} // namespace cf

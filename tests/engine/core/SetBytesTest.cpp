#include "engine/core/SetBytes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Whatever the pattern and the starting place, the first set byte found is
// the one a byte-by-byte look finds, and nothing at or past the end counts
// (the bytes there are set, to catch a look beyond).
TEST(SetBytes, FindsTheFirstSetByteFromAnyPlaceAsAByteByByteLookDoes) {
    const std::vector<std::string> patterns = {
        "",
        "x",
        ".......",
        "........",
        ".......x",
        "........x",
        "x.......x.......",
        "...............x...............",
        "..x..x..x..x..x..x..x..x..x..x..x",
        "xxxxxxxxxxxxxxxxx",
        "................................x....",
    };
    for (const std::string& pattern : patterns) {
        SCOPED_TRACE(pattern);
        std::vector<uint8_t> flags;
        for (char c : pattern) flags.push_back(c == 'x' ? 3 : 0);
        const size_t count = flags.size();
        flags.resize(count + 16, 1); // past the end: set
        for (size_t from = 0; from <= count; ++from) {
            size_t expected = from;
            while (expected < count && !flags[expected]) ++expected;
            EXPECT_EQ(eng::nextSetByte(flags.data(), from, count), expected) << "from " << from;
        }
    }
}

} // namespace

#include "FrameTimes.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Nearest-rank figures over the frames in any order: the median and the
// 99th percentile are frames that happened, never averages of two.
TEST(FrameTimes, ReportsNearestRankFiguresOfTheFramesInAnyOrder) {
    struct Case {
        const char* why;
        std::vector<double> ms;
        double median, p99, max;
    };
    std::vector<double> hundred;
    for (int i = 100; i >= 1; --i) hundred.push_back(i); // arrives in falling order
    std::vector<double> spike(999, 0.1);
    spike.push_back(40.0); // one stall in a thousand frames
    const Case cases[] = {
        {"no frames: all zero", {}, 0, 0, 0},
        {"one frame is every figure", {2.5}, 2.5, 2.5, 2.5},
        {"an even count takes the lower middle, not a mean", {1, 2, 3, 4}, 2, 4, 4},
        {"1 to 100: the 50th and the 99th", hundred, 50, 99, 100},
        {"one stall in a thousand shows in the maximum only", spike, 0.1, 0.1, 40.0},
    };
    for (const Case& c : cases) {
        app::FrameTimes times;
        for (double ms : c.ms) times.add(ms);
        const app::FrameTimes::Figures f = times.figures();
        EXPECT_DOUBLE_EQ(f.median, c.median) << c.why;
        EXPECT_DOUBLE_EQ(f.p99, c.p99) << c.why;
        EXPECT_DOUBLE_EQ(f.max, c.max) << c.why;
    }
}

} // namespace

#include "engine/platform/FramePacer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace {

using eng::FramePacer;

// A window's frames on a made-up clock: each frame works `work(k)`
// seconds, swaps (held to the display's next refresh when `vblank` > 0, as
// a vsync that works does; returning at once otherwise, as under Xvfb),
// then waits what the pacer asks plus what the system oversleeps.
struct Display {
    double vblank = 0; // seconds between refreshes that hold the swap; 0: the swap never waits
    bool vsync = false;
};

struct Played {
    std::vector<double> starts; // each frame's start, seconds
    std::vector<double> waits;  // what the pacer asked after it
};

Played play(FramePacer& pacer, const Display& display, int frames, const std::function<double(int)>& work) {
    Played p;
    double t = 1.0;
    for (int k = 0; k < frames; ++k) {
        p.starts.push_back(t);
        t += work(k);
        if (display.vblank > 0) t = std::ceil(t / display.vblank - 1e-9) * display.vblank;
        double wait = pacer.afterSwap(t, display.vsync);
        p.waits.push_back(wait);
        // A sleep overshoots by up to 0.8 ms, differently each frame.
        if (wait > 0) t += wait + 0.0004 * (k % 3);
    }
    return p;
}

constexpr double k60 = 1.0 / 60, k120 = 1.0 / 120;

TEST(FramePacerTest, PacesOnlyWhenTheSwapDoesNot) {
    struct Case {
        const char* why;
        double period;
        Display display;
        double work;     // seconds per frame
        double interval; // expected time between frame starts once settled
        bool waits;      // whether the pacer sleeps
    };
    const Case cases[] = {
        {"no vsync: light frames wait for their slot", k60, {0, false}, 0.003, k60, true},
        {"vsync asked for but ignored (Xvfb, a software renderer)", k60, {0, true}, 0.003, k60, true},
        {"frames near the period still keep it", k60, {0, true}, 0.014, k60, true},
        {"vsync that holds: the display paces, nothing waits", k60, {k60, true}, 0.003, k60, false},
        {"a 120 Hz display paced at its own rate", k120, {k120, true}, 0.003, k120, false},
        {"a display a little off the rate it reports", 1.0 / 59, {k60, true}, 0.003, k60, false},
        {"a 90 Hz display without vsync", 1.0 / 90, {0, false}, 0.002, 1.0 / 90, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        FramePacer pacer;
        pacer.setPeriod(c.period);
        const Played p = play(pacer, c.display, 600, [&](int) { return c.work; });
        // Settled after half a second: every start on one grid of the
        // interval, within one sleep's overshoot, so nothing drifts.
        const int from = 30;
        for (int k = from; k < 600; ++k) {
            const double onGrid = p.starts[from] + (k - from) * c.interval;
            ASSERT_NEAR(p.starts[k], onGrid, 0.0008 + 1e-9) << "frame " << k;
            if (!c.waits) {
                ASSERT_EQ(p.waits[k], 0.0) << "frame " << k;
            }
        }
        if (c.waits) {
            EXPECT_GT(p.waits[from], 0.0);
        }
    }
}

TEST(FramePacerTest, AStallRestartsTheSlotsInsteadOfBurstingToCatchUp) {
    FramePacer pacer;
    pacer.setPeriod(k60);
    // Frame 100 takes 200 ms (a page fault, a busy machine).
    const Played p = play(pacer, {0, true}, 200, [](int k) { return k == 100 ? 0.2 : 0.003; });
    for (int k = 102; k < 200; ++k) ASSERT_GE(p.starts[k] - p.starts[k - 1], k60 - 0.0008 - 1e-9) << "frame " << k;
    for (int k = 102; k < 200; ++k) ASSERT_NEAR(p.starts[k], p.starts[101] + (k - 101) * k60, 0.0008 + 1e-9);
}

TEST(FramePacerTest, AFrameLateByLessThanAPeriodIsMadeUpByTheNext) {
    FramePacer pacer;
    pacer.setPeriod(k60);
    // Frame 50 takes 25 ms: the one after it starts early enough that the
    // frames after keep the slots they had.
    const Played p = play(pacer, {0, false}, 100, [](int k) { return k == 50 ? 0.025 : 0.003; });
    for (int k = 52; k < 100; ++k) ASSERT_NEAR(p.starts[k], p.starts[40] + (k - 40) * k60, 0.0008 + 1e-9);
    EXPECT_LT(p.starts[52] - p.starts[51], k60);
}

TEST(FramePacerTest, ThePeriodComesFromTheDisplayWhenItSays) {
    struct Case {
        const char* why;
        int displayHz, fallbackFps;
        double period;
    };
    const Case cases[] = {
        {"a 60 Hz display", 60, 60, k60},      {"a 120 Hz phone runs at 120, not the game's 60", 120, 60, k120},
        {"a 50 Hz display", 50, 60, 1.0 / 50}, {"the display does not say (Xvfb): the game's rate", 0, 60, k60},
        {"neither: unpaced", 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_DOUBLE_EQ(FramePacer::periodFor(c.displayHz, c.fallbackFps), c.period);
    }
    FramePacer unpaced;
    EXPECT_EQ(unpaced.afterSwap(1.0, false), 0.0);
    EXPECT_EQ(unpaced.afterSwap(1.001, false), 0.0);
}

} // namespace

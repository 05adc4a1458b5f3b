#pragma once
#include <cstdint>

namespace eng {

// One scene's game time, advanced by its tick: seconds since the scene was
// made, the current frame's delta (the fixed step inside fixedUpdate) and the
// frames ticked. Time's static readers show the active scene's.
struct SceneClock {
    // Waits in game seconds end once at most this much of them is left: the
    // clock is a float sum of frame times, so six frames of 1/60 s can fall a
    // hair short of 0.1 s and would cost a seventh frame. 1 ms is a small
    // fraction of any frame (6 % at 60 Hz, 12 % at 120 Hz).
    static constexpr float kWaitTolerance = 1.0e-3f;

    float deltaTime = 0.0f;
    float time = 0.0f;
    uint64_t frameCount = 0;
};

} // namespace eng

#pragma once
#include <cstdint>

namespace eng {

// One scene's game time, advanced by its tick: seconds since the scene was
// made, the current frame's delta (the fixed step inside fixedUpdate) and the
// frames ticked. Time's static readers show the active scene's.
struct SceneClock {
    float deltaTime = 0.0f;
    float time = 0.0f;
    uint64_t frameCount = 0;
};

} // namespace eng

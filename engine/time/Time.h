#pragma once
#include <cstdint>

namespace eng {

// Game time of the active scene (Scene::active() of the current engine
// context), in seconds; each scene owns its clock (Scene::clock) and this
// reads it. All 0 while there is no scene. The time scale is never changed:
// pausing is the game's own flag. Inside fixedUpdate, deltaTime is the fixed
// step.
class Time {
public:
    static constexpr float maximumDeltaTime = 0.333f;
    static constexpr float fixedDeltaTime = 0.02f;

    static float deltaTime();
    static float time();
    static uint64_t frameCount();
};

} // namespace eng

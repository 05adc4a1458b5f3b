#pragma once
#include <cstdint>

namespace eng {

// Game time of the active scene, in seconds. The time scale is never
// changed: pausing is the game's own flag. Inside fixedUpdate, deltaTime is
// the fixed step.
class Time {
public:
    static constexpr float maximumDeltaTime = 0.333f;
    static constexpr float fixedDeltaTime = 0.02f;

    static float deltaTime() { return _deltaTime; }
    static float time() { return _time; }
    static uint64_t frameCount() { return _frameCount; }

private:
    friend class Scene;
    static inline float _deltaTime = 0.0f;
    static inline float _time = 0.0f;
    static inline uint64_t _frameCount = 0;
};

} // namespace eng

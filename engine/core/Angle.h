#pragma once

#include <numbers>

namespace eng {

// π as a float, the one place it is written.
inline constexpr float kPi = std::numbers::pi_v<float>;

// Degrees (the engine's unit for rotations, counter-clockwise) to radians.
constexpr float radians(float degrees) { return degrees * kPi / 180.0f; }

} // namespace eng

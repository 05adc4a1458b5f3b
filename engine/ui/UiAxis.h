#pragma once
#include "engine/core/Vec2.h"

namespace eng {

// Layout code runs the same steps along x (axis 0) and y (axis 1).
constexpr float axisOf(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }
constexpr float& axisRef(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

} // namespace eng

#pragma once
#include "engine/core/Vec2.h"

#include <cstdint>

namespace eng {

// Where something sits inside a box: a row (upper, middle, lower) and a
// column (left, centre, right). The values count left to right, top to
// bottom, so `value % 3` is the column and `value / 3` the row.
enum class UiAlignment : uint8_t {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// 0, 0.5 or 1 from the left edge.
constexpr float alignmentX(UiAlignment a) { return static_cast<float>(static_cast<int>(a) % 3) * 0.5f; }
// 0, 0.5 or 1 from the top edge (the way layout groups measure).
constexpr float alignmentFromTop(UiAlignment a) { return static_cast<float>(static_cast<int>(a) / 3) * 0.5f; }

} // namespace eng

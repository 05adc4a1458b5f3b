#pragma once
#include "engine/core/Affine2D.h"
#include "engine/core/Rect.h"

namespace eng {

// Where a graphic draws: its box in its own local units (pivot at the
// origin), the map from those units to screen pixels, and how many screen
// pixels one local unit covers (for nine-slice borders and font sizes).
struct UiDrawContext {
    Rect rect;
    Affine2D toScreen;
    float pixelsPerUnit = 1.0f;
    float alpha = 1.0f; // product of the canvas groups above
    // The map is a plain scale and move (no rotation, no mirror), so boxes
    // stay boxes on screen.
    bool axisAligned = true;

    Rect screenRect() const {
        Vec2 a = toScreen.apply({rect.x, rect.y});
        Vec2 b = toScreen.apply({rect.xMax(), rect.yMax()});
        return {a.x, a.y, b.x - a.x, b.y - a.y};
    }
};

} // namespace eng

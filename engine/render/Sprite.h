#pragma once
#include "engine/core/Rect.h"
#include "engine/core/Vec2.h"

#include <string>

namespace eng {

class Texture;

// A named picture in an atlas. Sizes are in pixels of the atlas; `ppu`
// (pixels per world unit) gives its world size; the pivot is a fraction of
// the size measured from the bottom-left. `border` holds nine-slice insets in
// pixels (left, bottom, right, top), all 0 when the sprite does not slice.
struct Sprite {
    std::string name;
    const Texture* texture = nullptr;
    Rect pixels; // region in the atlas, y measured from the top row of the image
    Vec2 pivot{0.5f, 0.5f};
    float ppu = 100.0f;
    float border[4] = {0, 0, 0, 0};

    Vec2 worldSize() const { return {pixels.width / ppu, pixels.height / ppu}; }
    bool sliced() const { return border[0] > 0 || border[1] > 0 || border[2] > 0 || border[3] > 0; }
};

} // namespace eng

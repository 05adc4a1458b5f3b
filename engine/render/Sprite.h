#pragma once
#include "engine/core/Rect.h"
#include "engine/core/Vec2.h"

#include <cstdint>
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

    // The part of `pixels` that can show anything: the texels that are not
    // wholly clear (all four bytes zero: premultiplied, such a texel adds
    // nothing to what lies under it), with one texel around them, as far as
    // linear filtering reaches. A quad cut to it draws the same pixels as the
    // whole rectangle and leaves the rasterizer fewer to shade (SDL's icon:
    // 24x23 of 32x32). Whole `pixels` without a texture or when nothing is
    // clear at the edges; when every texel is clear, an empty rectangle at
    // its corner. Worked out on first use, scanning the rectangle once, and
    // again after the texture's pixels or `pixels` change.
    Rect drawnPixels() const;

    // What drawnPixels() found, and for which texture version and
    // rectangle; written by drawnPixels() alone (a member rather than a
    // private one so that a sprite stays an aggregate: `Sprite{"name"}`).
    struct DrawnCache {
        Rect pixels;
        Rect drawn;
        const Texture* texture = nullptr;
        uint64_t version = 0;
    };
    mutable DrawnCache drawnCache;
};

} // namespace eng

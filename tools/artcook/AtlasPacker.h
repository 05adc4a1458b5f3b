#pragma once
// Packs every sprite into square pages (straight-alpha RGBA). Each sprite
// gets `padding` px on every side, filled by extruding its edge pixels, and
// the colour of its transparent pixels is bled out from their opaque
// neighbours, so bilinear sampling never pulls in a dark fringe or a
// neighbour's colour.

#include "Sprite.h"

#include <cstdint>
#include <vector>

namespace artcook {

struct AtlasPage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba; // width*height*4, straight alpha, rows top to bottom
};

struct Placement {
    int atlas = 0;
    int x = 0; // top-left of the sprite itself (inside its padding), px from the image's left
    int y = 0; // ... and from the image's TOP
};

struct PackedAtlases {
    std::vector<AtlasPage> pages;
    std::vector<Placement> placements; // one per sprite, same order
};

struct PackOptions {
    int pageSize = 2048;
    int padding = 2;
};

// Throws std::runtime_error when a sprite cannot fit on an empty page.
PackedAtlases packAtlases(const std::vector<Sprite>& sprites, const PackOptions& options = {});

// Straight-alpha copy of a premultiplied ARGB32 pixel.
void unpremultiply(uint32_t argb, uint8_t out[4]);

} // namespace artcook

#pragma once
// One finished picture and the facts the engine needs to place it.

#include <array>
#include <cairo.h>
#include <memory>
#include <optional>
#include <string>

namespace artcook {

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using SurfacePtr = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

struct SpriteInfo {
    std::string name;                         // snake_case, prefixed by family ("ui_button_orange")
    int width = 0;                            // px
    int height = 0;                           // px
    double pivotX = 0.5;                      // fraction of width from the left
    double pivotY = 0.5;                      // fraction of height from the BOTTOM
    double ppu = 100;                         // pixels per world unit
    std::optional<std::array<int, 4>> border; // nine-slice insets in px: left, bottom, right, top
    // Cut the transparent margin after drawing (size and pivot follow), for
    // pictures whose canvas is a generous guess; never for tiles or interface pieces.
    bool trim = false;
};

struct Sprite {
    SpriteInfo info;
    SurfacePtr surface; // ARGB32, premultiplied, info.width x info.height
};

} // namespace artcook

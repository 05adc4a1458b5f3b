#pragma once
// What every family shares: the two pixel densities, the standard shadows
// and short constructors for sprite entries.

#include "Canvas.h"
#include "Family.h"
#include "Palette.h"
#include "SpriteBook.h"

#include <string>

namespace artcook {

// Interface pieces are drawn at the 750x1624 reference screen's pixel size.
inline constexpr double kUiPpu = 100;
// World pieces: the hero is about 128 px (one world unit) tall.
inline constexpr double kWorldPpu = 128;

// Cast by interface pieces onto the panel or screen below them.
inline constexpr ShadowStyle kUiShadow{0, 5, 7, 0.5};
inline constexpr ShadowStyle kSmallShadow{0, 3, 4, 0.45};

// The look of a solid world piece: a dark outline `ink` px wide, a gentle
// gradient, a light crescent `light` px wide on the top-left, a shade
// crescent `shade` px wide on the bottom-right and an optional gloss spot.
inline Look solidLook(Color fill, double ink, double light, double shade, double gloss = 0) {
    return Look{.fill = fill,
                .outlineWidth = ink,
                .gradient = 0.1,
                .lightWidth = light,
                .lightAmount = 0.38,
                .shadeWidth = shade,
                .shadeAmount = 0.3,
                .gloss = gloss};
}

inline SpriteInfo uiSprite(std::string name, int w, int h) {
    return SpriteInfo{std::move(name), w, h, 0.5, 0.5, kUiPpu, std::nullopt};
}

// A nine-slice interface sprite; insets are left, bottom, right, top in px.
inline SpriteInfo nineSlice(std::string name, int w, int h, int l, int b, int r, int t) {
    return SpriteInfo{std::move(name), w, h, 0.5, 0.5, kUiPpu, std::array<int, 4>{l, b, r, t}};
}

// A world sprite with its pivot given in px from the canvas' top-left (y down,
// as it is drawn) and converted to the manifest's bottom-up fractions.
inline SpriteInfo worldSprite(std::string name, int w, int h, double pivotPxX, double pivotPxY) {
    return SpriteInfo{std::move(name), w, h, pivotPxX / w, 1.0 - pivotPxY / h, kWorldPpu, std::nullopt};
}

} // namespace artcook

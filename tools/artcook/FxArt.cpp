// Shared world effects: the soft round shadow that grounds monsters,
// pick-ups and bullets (scale it per use), the hit spark shown over a struck
// body and the white burst of the screen-clearing necklace.

#include "ArtStyle.h"
#include "Trinkets.h"

#include <cmath>
#include <numbers>

namespace artcook {
namespace {

// A comic impact star: white core, gold rim, dark outline so it reads on
// every monster colour. 96 px, about three quarters of a unit.
void drawHit(Canvas& c) {
    Shape burst = shape::star(48, 48, 40, 17, 8, -90, 2);
    c.glow(burst, palette::white.withAlpha(0.6), 5, 1);
    c.draw(burst, Look{.fill = palette::goldLight, .outlineWidth = 3, .gradient = 0});
    c.fill(shape::star(48, 48, 26, 12, 8, -68, 1.5), palette::white);
    for (int i = 0; i < 4; ++i) {
        const double a = (i * 90 + 45) * std::numbers::pi / 180;
        c.stroke(shape::line(
                     {{48 + 30 * std::cos(a), 48 + 30 * std::sin(a)}, {48 + 44 * std::cos(a), 48 + 44 * std::sin(a)}}),
                 palette::white, 3);
    }
}

// Rays of soft light from a bright centre, 256 px; the screen clear scales it up.
void drawBurst(Canvas& c) {
    cairo_t* cr = c.cr();
    for (int i = 0; i < 16; ++i) {
        const double a = i * std::numbers::pi / 8, w = i % 2 ? 0.07 : 0.12;
        Shape ray = shape::polygon({{128, 128},
                                    {128 + 124 * std::cos(a - w), 128 + 124 * std::sin(a - w)},
                                    {128 + 124 * std::cos(a + w), 128 + 124 * std::sin(a + w)}});
        c.fill(ray, palette::flame.withAlpha(0.35));
    }
    cairo_pattern_t* p = cairo_pattern_create_radial(128, 128, 0, 128, 128, 128);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(p, 0.35, 1, 0.97, 0.85, 0.7);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.9, 0.6, 0);
    shape::circle(128, 128, 128).set(cr);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void drawFx(SpriteBook& book) {
    // 64 x 32 px at ppu 128: half a unit wide.
    book.add(worldSprite("fx_shadow", 64, 32, 32, 16), [](Canvas& c) { drawSoftShadow(c, 32, 16, 31, 15, 0.5); });
    book.add(worldSprite("fx_hit", 96, 96, 48, 48), drawHit);
    book.add(worldSprite("fx_burst", 256, 256, 128, 128), drawBurst);
}

const RegisterFamily registered("fx", &drawFx);

} // namespace
} // namespace artcook

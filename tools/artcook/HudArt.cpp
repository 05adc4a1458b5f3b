// In-run interface pieces: the skull beside the HUD's kill count, the light
// burst behind an opened treasure box and the white spark its confetti is
// tinted from.

#include "ArtStyle.h"

#include <cmath>
#include <numbers>

namespace artcook {
namespace {

void drawSkull(Canvas& c) {
    Shape head = shape::circle(32, 28, 20) + shape::roundedRect(20, 34, 24, 18, 5);
    c.draw(head, Look{.fill = palette::cream,
                      .outlineWidth = 4,
                      .gradient = 0.12,
                      .shadeWidth = 4,
                      .shadeAmount = 0.25,
                      .shadow = ShadowStyle{0, 3, 3, 0.45}});
    c.fill(shape::ellipse(24, 30, 5.5, 6.5) + shape::ellipse(40, 30, 5.5, 6.5), palette::ink);
    c.fill(shape::polygon({{32, 36}, {35, 42}, {29, 42}}), palette::ink);
    for (double x : {26.0, 32.0, 38.0}) c.fill(shape::rect(x - 1, 46, 2, 6), palette::ink);
}

// Soft rays around a bright core, drawn white so the screen can tint it.
void drawBurst(Canvas& c) {
    const double cx = 128, cy = 128;
    Shape rays;
    for (int i = 0; i < 12; ++i) {
        double a = i * std::numbers::pi / 6, w = 0.11;
        rays = rays + shape::polygon({{cx, cy},
                                      {cx + 124 * std::cos(a - w), cy + 124 * std::sin(a - w)},
                                      {cx + 124 * std::cos(a + w), cy + 124 * std::sin(a + w)}});
    }
    c.fillRadial(rays, cx, cy, 124, palette::white.withAlpha(0.75), palette::white.withAlpha(0));
    c.fillRadial(shape::circle(cx, cy, 70), cx, cy, 70, palette::white.withAlpha(0.9), palette::white.withAlpha(0));
}

void drawSpark(Canvas& c) {
    c.glow(shape::star(24, 24, 16, 6, 4, 0), palette::white.withAlpha(0.7), 4);
    c.fill(shape::star(24, 24, 16, 6, 4, 0), palette::white);
}

void drawHudArt(SpriteBook& book) {
    book.add(uiSprite("hud_skull", 64, 64), [](Canvas& c) { drawSkull(c); });
    book.add(uiSprite("box_burst", 256, 256), [](Canvas& c) { drawBurst(c); });
    book.add(uiSprite("box_spark", 48, 48), [](Canvas& c) { drawSpark(c); });
}

const RegisterFamily registered("hud", &drawHudArt);

} // namespace
} // namespace artcook

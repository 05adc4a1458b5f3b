// Interface icons: the lock on locked cells, rating stars and the gold coin
// beside gold counts and prices.

#include "ArtStyle.h"
#include "Trinkets.h"

#include <numbers>

namespace artcook {
namespace {

// Paints small fixed-size interface icons and registers them as one family. The lock is built here
// from a cairo path and layered shapes, while stars and coin come from the shared Trinkets
// routines, with centre and radius chosen to fit each sprite.
void drawLock(Canvas& c) {
    // Shackle first, so the body overlaps its feet.
    Shape arch([](cairo_t* cr) {
        cairo_move_to(cr, 30, 52);
        cairo_line_to(cr, 30, 34);
        cairo_arc(cr, 48, 34, 18, std::numbers::pi, 2 * std::numbers::pi);
        cairo_line_to(cr, 66, 52);
    });
    // Butt caps end the feet flat at y 52, hidden behind the body that starts at 44. Ink of 17
    // under grey of 9 leaves a 4 px rim, equal to the body's outline.
    c.stroke(arch, palette::ink, 17, CAIRO_LINE_CAP_BUTT);
    c.stroke(arch, palette::greyLight, 9, CAIRO_LINE_CAP_BUTT);
    c.stroke(arch.translated(-1.5, -1.5), palette::white.withAlpha(0.55), 2.5, CAIRO_LINE_CAP_BUTT);
    Shape body = shape::roundedRect(18, 44, 60, 44, 10);
    c.draw(body, Look{.fill = palette::gold,
                      .outlineWidth = 4,
                      .gradient = 0.12,
                      .lightWidth = 4,
                      .lightAmount = 0.45,
                      .shadeWidth = 5,
                      .shadeAmount = 0.3,
                      .gloss = 0.6,
                      .shadow = ShadowStyle{0, 4, 5, 0.5}});
    Shape keyhole = shape::circle(48, 61, 6.5) + shape::polygon({{44, 64}, {52, 64}, {54, 78}, {42, 78}});
    c.fill(keyhole, palette::ink);
}

void drawUiIcons(SpriteBook& book) {
    book.add(uiSprite("ui_lock", 96, 96), [](Canvas& c) { drawLock(c); });
    book.add(uiSprite("ui_star", 96, 96), [](Canvas& c) { drawStar(c, 48, 46, 40, true); });
    // Same centre and radius as the filled star, so the two can be swapped in place.
    book.add(uiSprite("ui_star_empty", 96, 96), [](Canvas& c) { drawStar(c, 48, 46, 40, false); });
    book.add(uiSprite("ui_coin", 64, 64), [](Canvas& c) { drawCoin(c, 32, 31, 25); });
}

const RegisterFamily registered("ui_icons", &drawUiIcons);

} // namespace
} // namespace artcook

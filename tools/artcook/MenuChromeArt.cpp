// The menu's own pieces: the emblem flame, the backdrop glow, the tab bar's
// icons and highlight, the weapon badge on hero cells, the unlock slot of
// achievement rows, the greyed coin of an unaffordable price and the close cross.

#include "ArtStyle.h"
#include "MenuSymbols.h"
#include "Trinkets.h"

namespace artcook {

// Paints the menu's flame, tab icons, badges and other small pieces as vector shapes and adds them
// to the sprite book. Constructing the static registered object hands over drawMenuChrome, which
// pairs each sprite's name and size with a lambda that paints it on the Canvas it receives. Shapes
// go down from back to front, in pixels of the sprite's own box. The emblem stands outside the
// unnamed namespace, so code elsewhere can draw it at another scale.
void menuArt::emblem(Canvas& c, double s) {
    // The numbers here grow with s, but body and part receive only a colour, so the outline they
    // choose cannot follow the scale.
    c.glow(flameShape(64 * s, 66 * s, 100 * s), palette::ember.withAlpha(0.7), 12 * s, 4 * s);
    c.draw(flameShape(64 * s, 66 * s, 100 * s), body(palette::ember));
    c.draw(flameShape(64 * s, 78 * s, 58 * s), part(palette::flame));
}

namespace {

using namespace menuArt;

void tabBook(Canvas& c) {
    c.draw(shape::roundedRect(18, 26, 92, 80, 10), body(palette::emberDeep));
    c.draw(shape::roundedRect(26, 22, 38, 78, 6), part(palette::cream));
    c.draw(shape::roundedRect(64, 22, 38, 78, 6), part(palette::creamShade));
    // The lines land at y 42, 56 and 70; the right page repeats the left's 38 px along, which is
    // one page width.
    for (int i = 0; i < 3; ++i) {
        c.stroke(shape::line({{34, 42.0 + i * 14}, {56, 42.0 + i * 14}}), palette::tan, 3);
        c.stroke(shape::line({{72, 42.0 + i * 14}, {94, 42.0 + i * 14}}), palette::tan, 3);
    }
}

void tabTalent(Canvas& c) {
    c.draw(shape::star(64, 64, 52, 24, 5, -90, 5), body(palette::flame));
    c.draw(shape::star(64, 66, 24, 11, 5, -90, 3), part(palette::ember));
}

void tabHero(Canvas& c) {
    c.draw(shape::roundedPolygon({{22, 118}, {30, 86}, {54, 74}, {74, 74}, {98, 86}, {106, 118}}, 10),
           body(palette::teal));
    c.draw(shape::circle(64, 48, 28), body(Color::hex(0xffcf9f)));
    c.draw(shape::roundedPolygon({{36, 46}, {38, 20}, {54, 28}, {62, 10}, {74, 26}, {92, 20}, {92, 46}, {64, 34}}, 4),
           part(Color::hex(0xe5532b)));
}

void tabAchievement(Canvas& c) {
    c.draw(shape::roundedPolygon({{40, 14}, {88, 14}, {84, 52}, {64, 66}, {44, 52}}, 8), body(palette::gold));
    c.draw(shape::roundedRect(56, 62, 16, 24, 4), part(palette::goldDeep));
    c.draw(shape::roundedRect(36, 84, 56, 24, 8), body(palette::emberDeep));
    for (double x : {26.0, 102.0}) c.stroke(shape::circle(x, 30, 12), palette::gold, 5);
}

void tabLocked(Canvas& c) {
    c.draw(shape::roundedRect(26, 56, 76, 56, 12), body(palette::grey));
    // Cairo's y axis points down, so the arc from pi to 2 pi runs over the top. The arc call
    // itself adds the straight leg from (40, 58) up to its start at (40, 44).
    Shape arch([](cairo_t* cr) {
        cairo_move_to(cr, 40, 58);
        cairo_arc(cr, 64, 44, 24, 3.14159, 2 * 3.14159);
        cairo_line_to(cr, 88, 58);
    });
    // The 9 px stroke on top leaves 3.5 px of ink on either side. Butt caps end both legs at y 58,
    // just inside the body that starts at y 56.
    c.stroke(arch, palette::ink, 16, CAIRO_LINE_CAP_BUTT);
    c.stroke(arch, palette::greyLight, 9, CAIRO_LINE_CAP_BUTT);
    c.fill(shape::circle(64, 80, 8) + shape::rect(60, 80, 8, 18), palette::charcoalDeep);
}

void badge(Canvas& c, Color rim, Color face) {
    c.draw(shape::circle(32, 32, 28), body(rim));
    c.fill(shape::circle(32, 32, 21), face);
    c.innerShadow(shape::circle(32, 32, 21), palette::black.withAlpha(0.5), 0, 2, 2);
}

void drawMenuChrome(SpriteBook& book) {
    book.add(uiSprite("menu_flame", 128, 128), [](Canvas& c) { emblem(c, 1); });
    // A warm glow rising from the foot of the screen; stretched to fill it.
    book.add(uiSprite("menu_backdrop", 128, 256), [](Canvas& c) {
        // This glow is centred 44 px below the sprite and fades out at y 40; the cooler one after
        // it comes from above and ends at y 120, so the two blend between.
        c.fillRadial(shape::rect(0, 0, 128, 256), 64, 300, 260, palette::emberDeep.withAlpha(0.35),
                     palette::charcoalDeep.withAlpha(0));
        c.fillRadial(shape::rect(0, 0, 128, 256), 64, -40, 160, palette::charcoalLight.withAlpha(0.35),
                     palette::charcoalDeep.withAlpha(0));
    });
    // A pool of warm light for a hero to stand in; clear at every edge.
    book.add(uiSprite("menu_spotlight", 128, 96), [](Canvas& c) {
        // The squash turns the round gradient into an ellipse and fits the 128 px square to the
        // sprite's height: 128 * 0.75 = 96.
        cairo_save(c.cr());
        cairo_scale(c.cr(), 1, 0.75);
        c.fillRadial(shape::rect(0, 0, 128, 128), 64, 128, 64, palette::ember.withAlpha(0.45),
                     palette::ember.withAlpha(0));
        cairo_restore(c.cr());
    });
    // The insets must hold the plate's rounded corners, or stretching would distort them: the left
    // one ends at x 8 + 28 = 36, inside 44.
    book.add(nineSlice("menu_tab_selected", 144, 144, 44, 44, 44, 44), [](Canvas& c) {
        Shape plate = shape::roundedRect(8, 6, 128, 126, 28);
        c.draw(plate, Look{.fill = palette::ember,
                           .outlineWidth = 4,
                           .gradient = 0,
                           .lightWidth = 5,
                           .lightAmount = 0.35,
                           .shadeWidth = 7,
                           .shadeAmount = 0.35,
                           .shadow = kSmallShadow});
        c.fill(shape::roundedRect(18, 16, 108, 14, 7), palette::white.withAlpha(0.2));
    });
    book.add(uiSprite("menu_tab_book", 128, 128), [](Canvas& c) { tabBook(c); });
    book.add(uiSprite("menu_tab_talent", 128, 128), [](Canvas& c) { tabTalent(c); });
    book.add(uiSprite("menu_tab_hero", 128, 128), [](Canvas& c) { tabHero(c); });
    book.add(uiSprite("menu_tab_achievement", 128, 128), [](Canvas& c) { tabAchievement(c); });
    book.add(uiSprite("menu_tab_locked", 128, 128), [](Canvas& c) { tabLocked(c); });
    book.add(uiSprite("menu_badge", 64, 64),
             [](Canvas& c) { badge(c, palette::charcoalLight, palette::charcoalDeep); });
    book.add(uiSprite("menu_badge_selected", 64, 64),
             [](Canvas& c) { badge(c, palette::flame, Color::hex(0x5e3a2a)); });
    book.add(uiSprite("menu_badge_locked", 64, 64), [](Canvas& c) { badge(c, palette::greyDeep, palette::charcoal); });
    book.add(uiSprite("menu_unlock_slot", 112, 112), [](Canvas& c) {
        Shape slot = shape::roundedRect(6, 6, 100, 100, 18);
        c.outline(slot, palette::inkSoft, 3);
        c.fill(slot, palette::charcoalDeep);
        // Follows the opaque fill, which would otherwise hide it.
        c.innerShadow(slot, palette::black.withAlpha(0.7), 0, 4, 4);
        c.stroke(shape::roundedRect(12, 12, 88, 88, 13), palette::emberDeep.withAlpha(0.6), 2);
    });
    book.add(uiSprite("menu_coin_short", 64, 64), [](Canvas& c) {
        drawCoin(c, 32, 31, 25);
        // Recolours whatever is already drawn, so the coin has to come first.
        silhouette(c, palette::greyDeep);
    });
    book.add(uiSprite("menu_icon_close", 64, 64), [](Canvas& c) {
        // Joined before drawing, since a second bar drawn separately would lay its outline across
        // the first.
        Shape cross = shape::capsule({16, 16}, {48, 48}, 12) + shape::capsule({48, 16}, {16, 48}, 12);
        c.draw(cross, body(palette::cream));
    });
}

const RegisterFamily registered("menu_chrome", &drawMenuChrome);

} // namespace
} // namespace artcook

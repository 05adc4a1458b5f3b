#pragma once
// The pictures of the game's things as the menu and screens show them:
// weapons, items, pick-ups and the small signs of talents and achievements.
// Every symbol is drawn in a 128 x 128 box (centre 64, 64) in the house
// style; callers scale the context to draw it at another size.

#include "Canvas.h"

namespace artcook::menuArt {

// Item symbols by WeaponItemType value 1..16.
void drawItem(Canvas& c, int type);
// Weapon symbols by FireManagerType value 1..9.
void drawWeapon(Canvas& c, int type);
// The evolved Damascus knife: the knife ablaze.
void drawSuperKnife(Canvas& c);

// Collection pick-ups.
void drawExpGem(Canvas& c);
void drawGoldCoin(Canvas& c);
void drawCoinBag(Canvas& c, bool big);
void drawVacuum(Canvas& c);
void drawChickenLeg(Canvas& c);
void drawTrefoil(Canvas& c);

// Small signs for achievement badges.
void drawLevelArrow(Canvas& c);
void drawHourglass(Canvas& c);
void drawSkull(Canvas& c, Color bone);
void drawFirepit(Canvas& c);
void drawChest(Canvas& c);
void drawCrossedBlades(Canvas& c);
void drawCoinStack(Canvas& c);

// Runs `paint` with the symbol box scaled by `scale` about (cx, cy).
template <class F>
void scaledAt(Canvas& c, double cx, double cy, double scale, F&& paint) {
    cairo_save(c.cr());
    cairo_translate(c.cr(), cx, cy);
    cairo_scale(c.cr(), scale, scale);
    cairo_translate(c.cr(), -64, -64);
    paint();
    cairo_restore(c.cr());
}

// Turns everything drawn so far into one flat colour (a locked thing's
// silhouette), keeping its outline a shade darker.
void silhouette(Canvas& c, Color fill);

// Runs `paint` in a layer of its own and lays it down as a flat silhouette.
template <class F>
void silhouetted(Canvas& c, Color fill, F&& paint) {
    cairo_push_group(c.cr());
    paint();
    silhouette(c, fill);
    cairo_pop_group_to_source(c.cr());
    cairo_paint(c.cr());
}

// The house look of a symbol's main piece (with its shadow) and of pieces on it.
Look body(Color fill);
Look part(Color fill);

// The menu's emblem: a flame filling a 128 x 128 box at scale `s`.
void emblem(Canvas& c, double s);

} // namespace artcook::menuArt

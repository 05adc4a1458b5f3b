// World pick-ups, gems, the firepit and the boss's treasure box. They must
// pop out of every ground in the busiest minute, hence the dark outlines,
// bright saturated fills and the pale halo each one carries. Pivots sit at
// the picture's centre (the firepit's at its base); their soft ground shadow
// is fx_shadow.

#include "ArtStyle.h"
#include "Trinkets.h"

#include <cmath>
#include <numbers>

namespace artcook {
namespace {

// Default outline width in px. Small details pass a thinner one (1.5 for the bead on the cross, 3
// for the magnet's poles and the chest's lock) and the larger chest passes 4.
constexpr double kInk = 3.5;

Look itemLook(Color fill, double ink = kInk) { return solidLook(fill, ink, 2.5, 3, 0.35); }

// A soft pale disc behind a pick-up, so it reads on dark and light grounds alike.
void halo(Canvas& c, double cx, double cy, double r, Color tint) {
    // Disc and spread both scale with r, so one number sizes the halo: r = 27 gives a disc of
    // radius 16.2 and a spread value of 9.45. Callers draw it first, so the item covers its
    // middle.
    c.glow(shape::circle(cx, cy, r * 0.6), tint.lighter(0.5).withAlpha(0.55), r * 0.35, 0);
}

void drawDrumstick(Canvas& c) {
    halo(c, 30, 30, 26, palette::emberLight);
    // The shaft starts at (36, 34), inside the meat drawn next, so the meat hides that end and
    // only the knobbed end shows.
    Shape bone = shape::capsule({36, 34}, {47, 45}, 8) + shape::circle(50, 42, 5.5) + shape::circle(45, 49, 5.5);
    c.draw(bone, itemLook(palette::cream));
    Shape meat = shape::blob({{10, 24}, {18, 10}, {32, 9}, {41, 20}, {40, 33}, {30, 40}, {16, 38}});
    c.draw(meat, itemLook(Color::hex(0xc8642a)));
    // Clipping to the meat keeps the highlight from spilling over the silhouette.
    c.clipped(meat, [&] { c.fill(shape::ellipse(22, 18, 9, 5).rotated(-25, 22, 18), Color::hex(0xf0a055)); });
}

void drawNecklace(Canvas& c) {
    halo(c, 30, 30, 27, palette::flame);
    // A loop of gold beads with a silver cross hanging from it.
    Shape loop = shape::ellipse(30, 22, 17, 13);
    // Two strokes on one path make an outlined band: 6.5 px of ink under 3 px of gold leaves 1.75
    // px of ink on each side.
    c.stroke(loop, palette::ink, 6.5);
    c.stroke(loop, palette::gold, 3);
    // Ten beads, 36 degrees apart. The radii 17 and 13 repeat those of the loop, so change both
    // together or the beads leave the chain.
    for (int i = 0; i < 10; ++i) {
        const double a = i * std::numbers::pi / 5;
        c.fill(shape::circle(30 + 17 * std::cos(a), 22 + 13 * std::sin(a), 1.5), palette::goldLight);
    }
    // The loop's lowest point is y = 35 and the cross starts at y = 30, so the overlap makes it
    // look hung. Joining both bars into one shape avoids an ink line where they meet.
    Shape cross = shape::roundedRect(26, 30, 8, 25, 2) + shape::roundedRect(19, 36, 22, 8, 2);
    c.draw(cross, itemLook(Color::hex(0xdfe8ef)));
    c.draw(shape::circle(30, 40, 3.2), itemLook(palette::healthRed, 1.5));
}

void drawMagnet(Canvas& c) {
    halo(c, 30, 30, 27, palette::expCyan);
    // A red horseshoe magnet, open end down, with silver poles.
    Shape horseshoe = shape::line({{16, 44}, {16, 26}, {20, 14}, {30, 10}, {40, 14}, {44, 26}, {44, 44}});
    // 20 px of ink under 13 px of red leaves 3.5 px on each side, the same as kInk.
    c.stroke(horseshoe, palette::ink, 20);
    c.stroke(horseshoe, palette::healthRed, 13);
    c.stroke(shape::line({{14, 26}, {18, 15}, {28, 10}}), palette::healthPink, 3);
    // Drawn after the strokes so the poles cover the ends of the arms at y = 44.
    for (double x : {16.0, 44.0}) c.draw(shape::roundedRect(x - 7, 40, 14, 10, 2), itemLook(Color::hex(0xe4ecf2), 3));
    for (Point p : {Point{8, 54}, Point{52, 54}})
        c.stroke(shape::line({{p.x, p.y}, {p.x + (p.x < 30 ? 4 : -4), p.y - 4}}), palette::expCyan, 2.5);
}

// s scales positions and sizes but not line widths, so both purses keep equally heavy outlines.
// The art is laid out on a 60 px square, so the canvas must be 60 * s wide and high.
void drawPurse(Canvas& c, double s) {
    const double cx = 30 * s, cy = 34 * s;
    halo(c, cx, cy - 2 * s, 27 * s, palette::gold);
    // Maps design units relative to the sack's centre, y down, to canvas px.
    auto p = [&](double x, double y) { return Point{cx + x * s, cy + y * s}; };
    Shape sack = shape::blob({p(-10, -14), p(10, -14), p(20, 0), p(18, 14), p(0, 19), p(-18, 14), p(-20, 0)});
    c.draw(sack, itemLook(Color::hex(0x9a6a3c), kInk));
    Shape neck = shape::blob({p(-9, -14), p(-12, -24), p(-4, -20), p(0, -26), p(5, -20), p(12, -24), p(9, -14)}, 0.6);
    c.draw(neck, itemLook(Color::hex(0xb07e48), kInk));
    // The tie lies on y = -14, where sack and neck meet, and hides the join. It has to come after
    // both.
    c.stroke(shape::line({p(-11, -14), p(11, -14)}), palette::ink, 5);
    c.stroke(shape::line({p(-11, -14), p(11, -14)}), palette::gold, 2.5);
    drawCoin(c, cx, cy + 3 * s, 8 * s);
}

void drawClover(Canvas& c) {
    halo(c, 30, 28, 27, Color::hex(0xb8ff7a));
    const Color leaf = Color::hex(0x3fbf4a);
    c.stroke(shape::line({{30, 30}, {32, 44}, {38, 52}}), palette::ink, 7);
    c.stroke(shape::line({{30, 30}, {32, 44}, {38, 52}}), leaf.darker(0.2), 3);
    // Degrees with y down: -90 is straight up, 30 lower right, 150 lower left.
    for (double a : {-90.0, 30.0, 150.0}) {
        // The heart is built with its lobes up and its tip at (0, 13). Turning it by a + 90 leaves
        // the -90 leaf upright; the 12 px push outwards then brings its tip to 1 px from the
        // centre, so the three tips meet there.
        Shape heart =
            (shape::circle(-5, -2, 7.5) + shape::circle(5, -2, 7.5) + shape::polygon({{-11.5, 1}, {11.5, 1}, {0, 13}}))
                .rotated(a + 90, 0, 0)
                .translated(30, 28);
        // Each leaf points away from the centre.
        c.draw(heart.translated(12 * std::cos(a * std::numbers::pi / 180), 12 * std::sin(a * std::numbers::pi / 180)),
               itemLook(leaf));
    }
    // Drawn last to cover the spot where the tips meet.
    c.fill(shape::circle(30, 28, 3), leaf.lighter(0.5));
}

void drawChest(Canvas& c) {
    const Color wood = Color::hex(0xa0582a);
    c.glow(shape::roundedRect(14, 18, 68, 52, 10), palette::flame.withAlpha(0.7), 10, 2);
    Shape lid = shape::roundedRect(14, 16, 68, 24, 10);
    Shape base = shape::roundedRect(14, 36, 68, 34, 4);
    // Base before lid: they overlap from y = 36 to 40, and the lid must lie on top.
    c.draw(base, itemLook(wood.darker(0.08), 4));
    c.draw(lid, itemLook(wood, 4));
    // The straps run from the lid's top (16) to the base's bottom (70), so they must follow any
    // change to either. The gold is inset by 1.5 px at the sides and 1 px at the ends, which
    // leaves an ink border.
    for (double x : {26.0, 70.0}) {
        c.fill(shape::rect(x - 4, 16, 8, 54), palette::ink);
        c.fill(shape::rect(x - 2.5, 17, 5, 52), palette::gold);
    }
    // The seam runs through the middle of the overlap and crosses the straps, so it follows them;
    // the lock then covers its centre.
    c.stroke(shape::line({{14, 38}, {82, 38}}), palette::ink, 4);
    c.draw(shape::roundedRect(40, 32, 16, 18, 4), itemLook(palette::gold, 3));
    c.fill(shape::circle(48, 39, 2.4), palette::ink);
    c.fill(shape::rect(47, 39, 2, 6), palette::ink);
    c.fill(shape::star(24, 14, 7, 2.2, 4), palette::white.withAlpha(0.95));
    c.fill(shape::star(78, 30, 5, 1.6, 4), palette::white.withAlpha(0.9));
}

// Both states share one canvas size and pivot, so swapping the sprites keeps the base in place.
void drawFirepit(Canvas& c, bool broken) {
    // A stone brazier on three feet; the flame dances above. Base at (36, 84).
    const Color stone = Color::hex(0x8a8584);
    if (broken) {
        // Each tuple is x, y and half width; the height is squashed to 0.7 of that, so the stones
        // look flattened on the ground.
        for (auto [x, y, r] : {std::tuple{18.0, 78.0, 7.0}, std::tuple{34.0, 82.0, 8.0}, std::tuple{52.0, 79.0, 6.5},
                               std::tuple{44.0, 70.0, 5.0}})
            c.draw(shape::ellipse(x, y, r, r * 0.7), itemLook(stone));
        c.draw(shape::capsule({22, 72}, {42, 64}, 6), itemLook(Color::hex(0x5a3520)));
        for (Point p : {Point{30, 68}, Point{40, 75}, Point{26, 80}})
            c.glow(shape::circle(p.x, p.y, 2), palette::ember.withAlpha(0.9), 3, 1);
        return;
    }
    // The same shape is used twice: for the glow behind feet and bowl, and for the flame itself in
    // front of the bowl.
    Shape f = flameShape(36, 30, 40);
    c.glow(f, palette::ember.withAlpha(0.65), 9, 3);
    for (double x : {22.0, 50.0}) c.draw(shape::roundedRect(x - 4, 62, 8, 22, 3), itemLook(stone.darker(0.2)));
    Shape bowl = shape::roundedPolygon({{10, 46}, {62, 46}, {54, 68}, {18, 68}}, 6);
    c.draw(bowl, itemLook(stone));
    c.fill(shape::rect(12, 52, 48, 4), stone.darker(0.3));
    c.draw(f, Look{.fill = palette::ember, .outlineWidth = kInk, .gradient = 0.2, .lightWidth = 3, .lightAmount = 0.5});
    c.fill(flameShape(36, 36, 24), palette::flame);
    // The rim comes last and covers any flame between y = 42 and 50, so the fire seems to rise
    // from inside the bowl.
    c.draw(shape::roundedRect(8, 42, 56, 8, 4), itemLook(stone.lighter(0.15)));
}

void drawPickups(SpriteBook& book) {
    // The canvas must stay larger than the crystal to leave room around it: 40 against 26, 50
    // against 34, 64 against 46.
    struct Gem {
        const char* name;
        int size;      // canvas px
        double height; // crystal px
        Color colour;
    };
    // Small blue, medium green, large purple: size and colour both tell the value.
    for (const Gem& g : {Gem{"gem_small", 40, 26, palette::gemBlue}, Gem{"gem_medium", 50, 34, palette::gemGreen},
                         Gem{"gem_large", 64, 46, palette::gemPurple}}) {
        // The pivot is the exact canvas centre, while the crystal is centred 1 px above it.
        book.add(worldSprite(g.name, g.size, g.size, g.size / 2.0, g.size / 2.0),
                 [&g](Canvas& c) { drawGem(c, g.size / 2.0, g.size / 2.0 - 1, g.height, g.colour); });
    }
    book.add(worldSprite("pick_jinbi", 52, 52, 26, 26), [](Canvas& c) {
        halo(c, 26, 25, 24, palette::gold);
        drawCoin(c, 26, 25, 17);
    });
    // The drawing functions use fixed coordinates, so these canvas sizes and pivots can't be
    // changed without redrawing the art.
    book.add(worldSprite("pick_jitui", 60, 60, 30, 30), drawDrumstick);
    book.add(worldSprite("pick_xianglian", 60, 60, 30, 30), drawNecklace);
    book.add(worldSprite("pick_xiyinqi", 60, 60, 30, 30), drawMagnet);
    book.add(worldSprite("pick_xiaoqiandai", 60, 60, 30, 30), [](Canvas& c) { drawPurse(c, 1.0); });
    // 60 * 1.3 = 78, so the scaled purse keeps the same relative margins and its pivot stays
    // central.
    book.add(worldSprite("pick_daqiandai", 78, 78, 39, 39), [](Canvas& c) { drawPurse(c, 1.3); });
    book.add(worldSprite("pick_sanyecao", 60, 60, 30, 30), drawClover);
    book.add(worldSprite("pick_box", 96, 84, 48, 44), drawChest);
    book.add(worldSprite("firepit", 72, 92, 36, 84), [](Canvas& c) { drawFirepit(c, false); });
    book.add(worldSprite("firepit_broken", 72, 92, 36, 84), [](Canvas& c) { drawFirepit(c, true); });
}

// Constructing this object hands drawPickups over under the family name. Nothing else in the file
// refers to that function, so removing the object would leave these sprites undrawn.
const RegisterFamily registered("pickup", &drawPickups);

} // namespace
} // namespace artcook

/*
 * Paints the symbols used on menu icons and badges, from items and weapons to coins, skull and
 * hourglass, with literal coordinates in a box of 128 units centred at (64, 64). drawItem and
 * drawWeapon turn a number counted from 1 into a call to one of the private painters, while the
 * other symbols have functions of their own. Painters layer shapes from back to front, using body
 * for main masses and part for details. The canvas is what carries state between calls, so
 * silhouette, which recolours what is already painted, has to run after the picture is drawn.
 */
#include "MenuSymbols.h"

#include "ArtStyle.h"
#include "Trinkets.h"

#include <cmath>
#include <numbers>

namespace artcook::menuArt {

namespace {

constexpr double kPi = std::numbers::pi;

// Colours of the things; the palette's for the rest.
constexpr Color kOlive = Color::hex(0x6f7d3a);
constexpr Color kBrass = Color::hex(0xf0b640);
constexpr Color kSteel = Color::hex(0xb9c3c9);
constexpr Color kSteelDark = Color::hex(0x6d7a84);
constexpr Color kNavy = Color::hex(0x3f5a86);
constexpr Color kWood = Color::hex(0xa0622f);
constexpr Color kStraw = Color::hex(0xe7c15c);
constexpr Color kLeaf = Color::hex(0x46c15a);
constexpr Color kPurple = Color::hex(0x8a4fd0);
constexpr Color kBone = Color::hex(0xf3e6c8);
constexpr Color kRedCan = Color::hex(0xd9443a);
constexpr Color kBlack = Color::hex(0x3a3340);
constexpr Color kSky = Color::hex(0x6fd0ff);

Shape rr(double x, double y, double w, double h, double r) { return shape::roundedRect(x, y, w, h, r); }

void spark(Canvas& c, double cx, double cy, double r, Color color) {
    // The inner radius is about a third of the outer one, which makes the four rays thin.
    c.draw(shape::star(cx, cy, r, r * 0.35, 4, -90, 1), part(color));
}

// Corners are given as fractions of s around (x, y) and run from -0.5 to 0.5 vertically, so s is
// the full height. The battery's bolt at y = 80 with s = 44 spans 58 to 102.
void bolt(Canvas& c, double x, double y, double s, Color color) {
    auto p = [&](double px, double py) { return Point{x + px * s, y + py * s}; };
    c.draw(shape::polygon({p(0.1, -0.5), p(-0.3, 0.06), p(-0.02, 0.06), p(-0.12, 0.5), p(0.32, -0.1), p(0.04, -0.1)}),
           part(color));
}

// ---- items -----------------------------------------------------------------

void ammoPack(Canvas& c) {
    // The shells come before the pouch, which covers them from y = 46 down; of their 34 units, 24
    // stay in sight.
    for (int i = 0; i < 3; ++i) {
        double x = 38 + i * 20;
        c.draw(rr(x, 22, 14, 34, 7), part(kBrass));
        c.draw(rr(x, 42, 14, 14, 2), part(palette::goldDeep));
    }
    c.draw(rr(18, 46, 92, 62, 14), body(kOlive));
    c.draw(rr(26, 46, 76, 20, 8), part(kOlive.lighter(0.15)));
    c.draw(rr(56, 58, 16, 14, 4), part(kBrass));
}

void vest(Canvas& c) {
    Shape v = shape::roundedPolygon(
        {{30, 22}, {50, 22}, {64, 36}, {78, 22}, {98, 22}, {106, 56}, {104, 108}, {24, 108}, {22, 56}}, 8);
    c.draw(v, body(kNavy));
    c.draw(rr(34, 62, 60, 12, 5), part(kNavy.darker(0.3)));
    c.draw(rr(34, 82, 60, 12, 5), part(kNavy.darker(0.3)));
    // Drawn over the two dark bands, so the strip appears to run down in front of them.
    c.draw(rr(58, 60, 12, 36, 4), part(palette::greyLight));
}

void proteinTub(Canvas& c) {
    c.draw(rr(26, 36, 76, 74, 14), body(palette::cream));
    // The lid overlaps the top of the tub and is wider by 4 on either side.
    c.draw(rr(22, 22, 84, 22, 9), part(palette::ember));
    c.draw(rr(34, 58, 60, 34, 8), part(palette::healthRed));
    c.draw(shape::star(64, 75, 12, 5, 5, -90, 1), part(palette::cream));
}

void tinCan(Canvas& c) {
    c.draw(rr(28, 30, 72, 80, 12), body(kRedCan));
    c.draw(rr(28, 50, 72, 38, 4), part(palette::cream));
    c.fill(shape::circle(64, 69, 11), palette::healthRed.withAlpha(0.8));
    // Centred on the can's upper edge with a radius of 36, half the can's width, so the flat top
    // reads as a round lid.
    c.draw(shape::ellipse(64, 30, 36, 10), part(kSteel));
    c.stroke(shape::ellipse(78, 28, 9, 5), palette::ink, 3);
}

void gear(Canvas& c) {
    // An outer radius of 48 against an inner one of 36 gives nine short teeth; the rounding blunts
    // them.
    c.draw(shape::star(64, 64, 48, 36, 9, -90, 4), body(kSteel));
    c.draw(shape::circle(64, 64, 24), part(kSteelDark));
    c.draw(shape::circle(64, 64, 11), part(palette::charcoal));
}

void magnifier(Canvas& c) {
    // The handle starts at (78, 78), about 34 from the lens centre and so inside the rim's radius
    // of 36. The rim, drawn next, hides that end.
    c.draw(shape::capsule({78, 78}, {108, 108}, 18), body(kWood));
    c.draw(shape::circle(54, 54, 36), body(palette::goldDeep));
    c.draw(shape::circle(54, 54, 27), part(kSky.mix(palette::white, 0.3)));
    c.fill(shape::ellipse(44, 42, 10, 6).rotated(-40, 44, 42), palette::white.withAlpha(0.8));
}

void powderKeg(Canvas& c) {
    c.draw(rr(26, 38, 76, 72, 18), body(kBlack));
    for (double y : {50.0, 96.0}) c.draw(rr(24, y - 5, 80, 10, 5), part(kWood));
    c.draw(shape::star(64, 74, 14, 6, 5, -90, 1), part(palette::ember));
    // The fuse is stroked twice, since a stroke brings no outline of its own here: 6 wide in ink,
    // then 3 wide in tan, which leaves 1.5 of ink on both sides.
    c.stroke(shape::line({{64, 38}, {70, 24}, {82, 18}}), palette::ink, 6);
    c.stroke(shape::line({{64, 38}, {70, 24}, {82, 18}}), palette::tan, 3);
    spark(c, 86, 16, 11, palette::flame);
}

void battery(Canvas& c) {
    Shape cell = rr(34, 28, 60, 84, 12);
    c.draw(cell, body(palette::gemGreen));
    c.draw(rr(50, 16, 28, 14, 4), part(kSteel));
    // Covers the upper part of the cell down to y = 54, just above the bolt.
    c.draw(rr(34, 28, 60, 26, 10), part(kBlack));
    bolt(c, 64, 80, 44, palette::flame);
}

void steelPipe(Canvas& c) {
    Shape pipe = shape::capsule({26, 102}, {102, 26}, 26);
    c.draw(pipe, body(kSteel));
    for (double t : {0.2, 0.8}) {
        // The point at fraction t along the pipe's axis: t = 0.2 gives (41.2, 86.8). The collar
        // drawn through it runs at a right angle to the axis, which is why both its offsets have
        // the same sign.
        double x = 26 + 76 * t, y = 102 - 76 * t;
        c.draw(shape::capsule({x - 12, y - 12}, {x + 12, y + 12}, 14), part(kSteelDark));
    }
    c.fill(shape::capsule({34, 86}, {86, 34}, 5), palette::white.withAlpha(0.45));
}

void shoe(Canvas& c) {
    Shape upper = shape::roundedPolygon({{22, 60}, {52, 36}, {70, 46}, {96, 70}, {110, 78}, {110, 96}, {22, 96}}, 10);
    c.draw(upper, body(palette::ember));
    // The sole goes on after the upper and hides its lower edge.
    c.draw(rr(18, 90, 96, 18, 8), part(palette::cream));
    for (int i = 0; i < 3; ++i)
        c.stroke(shape::line({{50.0 + i * 8, 50.0 + i * 6}, {60.0 + i * 8, 44.0 + i * 6}}), palette::cream, 3.5);
    // This stroke and the next are speed lines behind the heel.
    c.stroke(shape::line({{8, 56}, {22, 56}}), palette::flame, 4);
    c.stroke(shape::line({{4, 72}, {18, 72}}), palette::flame, 4);
}

void broom(Canvas& c) {
    c.draw(shape::capsule({96, 16}, {56, 72}, 10), body(kWood));
    Shape head = shape::roundedPolygon({{50, 64}, {70, 78}, {60, 112}, {14, 96}}, 6);
    c.draw(head, body(kStraw));
    // The binding comes last to cover the joint between handle and bristles.
    c.draw(shape::capsule({48, 66}, {70, 80}, 12), part(palette::emberDeep));
    for (int i = 0; i < 4; ++i) {
        double x = 26 + i * 9;
        c.stroke(shape::line({{x + 16, 84}, {x + 2, 102}}), kStraw.darker(0.35), 2);
    }
}

// Also serves drawTrefoil with three leaves. The stem comes first so that the leaves overlap its
// upper end.
void clover(Canvas& c, int leaves) {
    c.draw(shape::capsule({64, 70}, {80, 112}, 8), body(kLeaf.darker(0.2)));
    // Four leaves start at -45 degrees and so lie on the diagonals; three start at -90, which
    // points one straight up and puts the others at 30 and 150.
    double start = leaves == 4 ? -45 : -90;
    for (int i = 0; i < leaves; ++i) {
        double a = (start + i * 360.0 / leaves) * kPi / 180;
        double cx = 64 + std::cos(a) * 22, cy = 56 + std::sin(a) * 22;
        // A leaf is two overlapping circles set 9 to either side of its direction and joined into
        // one shape, so a single outline surrounds both. For the leaf pointing up, the circles are
        // centred at (73, 34) and (55, 34).
        Shape leaf = shape::circle(cx - std::sin(a) * 9, cy + std::cos(a) * 9, 17) +
                     shape::circle(cx + std::sin(a) * 9, cy - std::cos(a) * 9, 17);
        c.draw(leaf, part(kLeaf));
    }
    c.fill(shape::circle(64, 56, 6), kLeaf.darker(0.3));
}

void dumbbell(Canvas& c) {
    c.draw(shape::capsule({30, 64}, {98, 64}, 14), body(kSteel));
    for (double x : {22.0, 96.0}) {
        c.draw(rr(x - 2, 32, 14, 64, 6), part(kBlack));
        // The shorter plate goes on the inner side at both ends: x = 32 to 44 on the left and 86
        // to 98 on the right.
        c.draw(rr(x + (x < 64 ? 10 : -10), 40, 12, 48, 5), part(kBlack.lighter(0.15)));
    }
}

void vaultKey(Canvas& c) {
    c.draw(shape::capsule({50, 56}, {104, 104}, 16), body(palette::gold));
    // The bits of the key are turned by 45 degrees about their own centres, here (78 + 7, 86 +
    // 11), so a moved rectangle needs its pivot moved as well.
    c.draw(rr(78, 86, 14, 22, 3).rotated(45, 85, 97), part(palette::gold));
    c.draw(rr(90, 74, 12, 18, 3).rotated(45, 96, 83), part(palette::gold));
    // The ring of the key follows the shaft and covers its upper end.
    c.draw(shape::circle(44, 46, 28), body(palette::gold));
    c.draw(shape::circle(44, 46, 11), part(palette::charcoalDeep));
}

void syringe(Canvas& c) {
    auto at = [](double x, double y) { return Point{x, y}; };
    // Barrel, fluid, needle and plunger rod lie on one diagonal, where x + y = 128. Moving a part
    // along it needs opposite changes to x and y; the thumb plate below crosses it at a right
    // angle.
    c.draw(shape::capsule(at(36, 92), at(88, 40), 30), body(palette::cream.mix(kSky, 0.25)));
    c.draw(shape::capsule(at(44, 84), at(74, 54), 18), part(palette::healthRed));
    c.draw(shape::capsule(at(88, 40), at(112, 16), 5), part(kSteel));
    c.draw(shape::capsule(at(22, 106), at(36, 92), 12), part(kSteelDark));
    c.draw(shape::capsule(at(14, 90), at(38, 114), 8), part(kSteelDark));
}

// ---- weapons ----------------------------------------------------------------

void knifeShape(Canvas& c, Color blade) {
    // drawSuperKnife repeats these points for its glow, so both lists must change together.
    Shape edge = shape::roundedPolygon({{30, 96}, {90, 22}, {106, 20}, {104, 36}, {44, 110}}, 4);
    c.draw(edge, body(blade));
    // The Damascus pattern: waves along the blade.
    c.clipped(edge, [&] {
        // Each wave sits 14 further right and 18 higher than the one before, following the blade.
        // Clipping to the edge shape cuts off what reaches beyond it.
        for (int i = 0; i < 4; ++i)
            c.stroke(
                shape::line(
                    {{40.0 + i * 14, 100.0 - i * 18}, {58.0 + i * 14, 96.0 - i * 18}, {50.0 + i * 14, 84.0 - i * 18}}),
                blade.darker(0.25), 2.5);
    });
    // Guard and handle go over the lower end of the blade and hide where it stops.
    c.draw(shape::capsule({18, 92}, {46, 120}, 10), part(palette::emberDeep));
    c.draw(shape::capsule({14, 110}, {30, 126}, 14), part(kWood));
}

void teslaCoil(Canvas& c) {
    c.draw(rr(30, 100, 68, 18, 6), body(palette::charcoalLight));
    c.draw(rr(46, 44, 36, 60, 8), body(kBrass));
    // Four windings 13 apart, from y = 50 to 97, stay within the height of the post but stick out
    // 4 on both sides.
    for (int i = 0; i < 4; ++i) c.draw(rr(42, 50.0 + i * 13, 44, 8, 4), part(palette::goldDeep));
    c.draw(shape::circle(64, 32, 20), body(kSteel));
    bolt(c, 30, 30, 36, kSky);
    bolt(c, 100, 36, 32, kSky);
}

void lightningRod(Canvas& c) {
    c.draw(rr(58, 40, 12, 76, 5), body(kSteelDark));
    c.draw(shape::polygon({{64, 10}, {74, 42}, {54, 42}}), body(kSteel));
    c.draw(rr(42, 104, 44, 14, 6), part(palette::charcoalLight));
    bolt(c, 34, 56, 56, palette::flame);
    bolt(c, 96, 70, 44, palette::flame);
}

void fieldGenerator(Canvas& c) {
    // The ring is stroked in ink at 9 and then in blue at 5, leaving an outline of 2 on both
    // sides. The sphere follows and covers its middle.
    c.stroke(shape::ellipse(64, 64, 52, 20).rotated(-20, 64, 64), palette::ink, 9);
    c.stroke(shape::ellipse(64, 64, 52, 20).rotated(-20, 64, 64), kSky, 5);
    c.draw(shape::circle(64, 64, 28), body(kPurple));
    c.draw(shape::circle(64, 64, 14), part(kSky.lighter(0.3)));
    // The two balls sit close to the ends of the tilted ring, so they depend on its radius of 52
    // and its angle of -20.
    for (Point p : {Point{14, 84}, Point{114, 44}}) c.draw(shape::circle(p.x, p.y, 9), part(palette::gemPurple));
}

void pistol(Canvas& c) {
    Shape gun =
        shape::roundedPolygon({{14, 36}, {110, 36}, {110, 58}, {62, 58}, {54, 100}, {30, 100}, {34, 58}, {14, 58}}, 5);
    c.draw(gun, body(kSteelDark));
    c.draw(rr(14, 32, 96, 14, 4), part(kSteel));
    c.draw(rr(34, 62, 18, 34, 5), part(kWood));
    c.stroke(shape::line({{60, 60}, {66, 74}, {56, 76}}), palette::ink, 4);
}

void bazooka(Canvas& c) {
    Shape tube = shape::capsule({14, 86}, {112, 40}, 26);
    c.draw(tube, body(kOlive));
    c.draw(shape::capsule({84, 54}, {100, 46}, 32), part(kOlive.darker(0.25)));
    // The tube rises 46 over a run of 98, about 25 degrees; the grip and the sight are turned by
    // -25 to line up with it.
    c.draw(rr(44, 76, 14, 30, 4).rotated(-25, 51, 90), part(kWood));
    c.draw(shape::polygon({{104, 30}, {124, 34}, {110, 52}}), part(palette::healthRed));
    c.draw(rr(54, 46, 22, 12, 3).rotated(-25, 65, 52), part(palette::charcoal));
}

void intercom(Canvas& c) {
    // The antenna overlaps the box by 10 units and is drawn first, so the box hides its foot.
    c.draw(rr(76, 10, 10, 34, 4), body(kBlack));
    Shape box = rr(34, 34, 60, 84, 12);
    c.draw(box, body(palette::ember));
    c.draw(rr(42, 44, 44, 26, 5), part(kSky.darker(0.2)));
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 3; ++k) c.fill(shape::circle(50.0 + k * 14, 84.0 + r * 10, 3.5), palette::charcoalDeep);
    c.stroke(shape::line({{100, 40}, {110, 50}}), kSky, 4);
    c.stroke(shape::line({{104, 28}, {118, 42}}), kSky, 4);
}

void rifle(Canvas& c) {
    // The trailing underscore matters: a local called body would hide the function body that the
    // draw call below needs.
    Shape body_ = shape::roundedPolygon(
        {{6, 54}, {96, 46}, {122, 46}, {122, 56}, {96, 58}, {92, 64}, {62, 64}, {58, 72}, {20, 84}, {8, 72}}, 4);
    c.draw(body_, body(kSteelDark));
    c.draw(shape::roundedPolygon({{6, 54}, {36, 52}, {34, 66}, {20, 84}, {8, 72}}, 4), part(kWood));
    c.draw(shape::roundedPolygon({{64, 62}, {80, 62}, {88, 100}, {74, 104}}, 5), part(kBlack));
    c.draw(rr(86, 58, 22, 8, 3), part(kWood));
}

void grenade(Canvas& c) {
    c.draw(shape::ellipse(62, 74, 36, 42), body(kOlive));
    // The grooves run past the sides of the shell, so they are clipped to the same ellipse; change
    // the two ellipses together.
    c.clipped(shape::ellipse(62, 74, 36, 42), [&] {
        for (double y : {60.0, 80.0, 100.0}) c.stroke(shape::line({{20, y}, {104, y}}), kOlive.darker(0.3), 3);
        c.stroke(shape::line({{50, 30}, {50, 120}}), kOlive.darker(0.3), 3);
        c.stroke(shape::line({{74, 30}, {74, 120}}), kOlive.darker(0.3), 3);
    });
    c.draw(rr(48, 24, 28, 18, 4), part(kSteelDark));
    c.draw(shape::capsule({76, 30}, {100, 56}, 8), part(kSteel));
    // The pull ring gets its dark edge from the wider ink stroke beneath the steel one.
    c.stroke(shape::circle(40, 26, 10), palette::ink, 6);
    c.stroke(shape::circle(40, 26, 10), kSteel, 3);
}

} // namespace

// The look of a symbol's main masses, with a heavier outline than part and the only one of the two
// that sets a shadow. Designated initialisers must follow the order in which Look declares its
// fields.
Look body(Color fill) {
    return Look{.fill = fill,
                .outlineWidth = 4,
                .gradient = 0.12,
                .lightWidth = 4,
                .lightAmount = 0.35,
                .shadeWidth = 5,
                .shadeAmount = 0.28,
                .shadow = kSmallShadow};
}

// For details that lie on a body: lines and shading are thinner, and no shadow is set, so the
// field keeps its default.
Look part(Color fill) {
    return Look{.fill = fill,
                .outlineWidth = 3,
                .gradient = 0.1,
                .lightWidth = 2.5,
                .lightAmount = 0.3,
                .shadeWidth = 3,
                .shadeAmount = 0.25};
}

// Turns what is already on the current target into one flat colour. It has no idea which shapes
// belong to the picture, so anything else painted there, such as a background, would be recoloured
// too.
void silhouette(Canvas& c, Color fill) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_identity_matrix(cr);
    // ATOP lays the colour only where something is already painted and keeps the target's alpha:
    // empty areas stay empty and soft edges stay soft. The restore below brings back the former
    // operator.
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    fill.apply(cr);
    cairo_paint(cr);
    cairo_restore(cr);
}

// Cases 1 to 16 follow the order of the item names in the icon table, and talents reuse the first
// fourteen. Any other number draws nothing and reports no error, so the sprite stays blank.
void drawItem(Canvas& c, int type) {
    switch (type) {
    case 1:
        ammoPack(c);
        break;
    case 2:
        vest(c);
        break;
    case 3:
        proteinTub(c);
        break;
    case 4:
        tinCan(c);
        break;
    case 5:
        gear(c);
        break;
    case 6:
        magnifier(c);
        break;
    case 7:
        powderKeg(c);
        break;
    case 8:
        battery(c);
        break;
    case 9:
        steelPipe(c);
        break;
    case 10:
        shoe(c);
        break;
    case 11:
        broom(c);
        break;
    case 12:
        clover(c, 4);
        break;
    case 13:
        dumbbell(c);
        break;
    case 14:
        vaultKey(c);
        break;
    case 15:
        // Shares its shape with the kill badge; the two differ in the colour passed.
        drawSkull(c, kPurple.lighter(0.35));
        break;
    case 16:
        syringe(c);
        break;
    default:
        break;
    }
}

// Cases 1 to 9 follow the order of the weapon names. Some badge signs also pass 4, 7 and 8
// directly, so renumbering affects them too. Other numbers draw nothing.
void drawWeapon(Canvas& c, int type) {
    switch (type) {
    case 1:
        knifeShape(c, kSteel);
        break;
    case 2:
        teslaCoil(c);
        break;
    case 3:
        lightningRod(c);
        break;
    case 4:
        fieldGenerator(c);
        break;
    case 5:
        pistol(c);
        break;
    case 6:
        bazooka(c);
        break;
    case 7:
        intercom(c);
        break;
    case 8:
        rifle(c);
        break;
    case 9:
        grenade(c);
        break;
    default:
        break;
    }
}

void drawSuperKnife(Canvas& c) {
    // The knife is reduced to 0.9, which leaves space around it. The flame and sparks stay outside
    // this block and are placed in unscaled units.
    scaledAt(c, 64, 64, 0.9, [&] {
        // The glow repeats the blade's outline and comes before it, so it shows around the steel
        // and not over it.
        c.glow(shape::roundedPolygon({{30, 96}, {90, 22}, {106, 20}, {104, 36}, {44, 110}}, 4), palette::ember, 10, 4);
        knifeShape(c, palette::emberLight.mix(kSteel, 0.35));
    });
    c.draw(flameShape(98, 26, 34), part(palette::flame));
    spark(c, 30, 30, 10, palette::flame);
    spark(c, 110, 74, 8, palette::flame);
}

void drawExpGem(Canvas& c) { drawGem(c, 64, 64, 96, palette::gemBlue); }

void drawGoldCoin(Canvas& c) { drawCoin(c, 64, 64, 42); }

void drawCoinBag(Canvas& c, bool big) {
    // Most sizes and offsets are multiplied by s and measured from the foot of the bag, so both
    // bags stand on the same line: the shoulder is at y = 40 for the big one and about 53 for the
    // small one.
    double s = big ? 1.0 : 0.82;
    double cx = 64, base = 112;
    Shape bag = shape::blob({{cx - 40 * s, base - 4},
                             {cx - 44 * s, base - 44 * s},
                             {cx - 16 * s, base - 72 * s},
                             {cx + 16 * s, base - 72 * s},
                             {cx + 44 * s, base - 44 * s},
                             {cx + 40 * s, base - 4}},
                            0.7);
    c.draw(bag, body(big ? kWood : kWood.lighter(0.15)));
    c.draw(shape::capsule({cx - 14 * s, base - 74 * s}, {cx + 14 * s, base - 74 * s}, 12 * s),
           part(palette::emberDeep));
    c.draw(shape::polygon({{cx - 12 * s, base - 80 * s},
                           {cx - 22 * s, base - 96 * s},
                           {cx, base - 86 * s},
                           {cx + 22 * s, base - 96 * s},
                           {cx + 12 * s, base - 80 * s}}),
           part(kWood));
    drawCoin(c, cx, base - 34 * s, 18 * s);
    // The loose coins belong to the big bag alone, where s is 1, so their positions need no
    // scaling.
    if (big) {
        drawCoin(c, cx - 38, base - 8, 14);
        drawCoin(c, cx + 40, base - 10, 13);
    }
}

void drawVacuum(Canvas& c) {
    c.draw(shape::capsule({84, 24}, {62, 84}, 10), body(kSteel));
    c.draw(rr(22, 80, 62, 28, 10), body(palette::teal));
    c.draw(shape::circle(34, 110, 9), part(kBlack));
    c.draw(shape::circle(74, 110, 9), part(kBlack));
    c.draw(rr(76, 14, 28, 16, 6), part(palette::ember));
    // Three gems below one another at y = 64, 82 and 100, each 2 further left than the last.
    for (int i = 0; i < 3; ++i) drawGem(c, 104.0 - i * 2, 64.0 + i * 18, 18, palette::gemBlue);
}

void drawChickenLeg(Canvas& c) {
    c.draw(shape::capsule({84, 84}, {108, 108}, 12), body(kBone));
    // Two circles around the end of the bone, joined into one shape so that no outline runs
    // between the knuckles.
    c.draw(shape::circle(112, 100, 9) + shape::circle(100, 112, 9), part(kBone));
    // The meat follows the bone and covers its upper end near (84, 84).
    Shape meat = shape::blob({{20, 60}, {36, 26}, {72, 22}, {96, 50}, {88, 86}, {52, 96}}, 0.9);
    c.draw(meat, body(Color::hex(0xc9682a)));
    c.fill(shape::ellipse(48, 44, 16, 8).rotated(-30, 48, 44), palette::white.withAlpha(0.3));
}

void drawTrefoil(Canvas& c) { clover(c, 3); }

void drawLevelArrow(Canvas& c) {
    c.draw(shape::roundedPolygon({{64, 14}, {108, 62}, {82, 62}, {82, 110}, {46, 110}, {46, 62}, {20, 62}}, 6),
           body(palette::gemGreen));
}

void drawHourglass(Canvas& c) {
    c.draw(rr(26, 14, 76, 14, 6), body(kWood));
    c.draw(rr(26, 100, 76, 14, 6), body(kWood));
    // The glass narrows to a waist 12 wide at y = 64, between the two wooden plates.
    Shape glass = shape::roundedPolygon({{34, 28}, {94, 28}, {70, 64}, {94, 100}, {34, 100}, {58, 64}}, 6);
    c.draw(glass, part(kSky.mix(palette::white, 0.45)));
    // The sand is filled without an outline, on top of the glass, and stays inside its contour.
    c.fill(shape::polygon({{46, 40}, {82, 40}, {64, 62}}), kStraw);
    c.fill(shape::polygon({{64, 76}, {86, 98}, {42, 98}}), kStraw);
}

void drawSkull(Canvas& c, Color bone) {
    // Skull and jaw are joined before drawing, so one outline runs round both.
    Shape head = shape::circle(64, 54, 40) + rr(40, 70, 48, 40, 10);
    c.draw(head, body(bone));
    // Sockets, nose and tooth gaps are dark fills and not holes, so a silhouette covers them and
    // leaves a solid form.
    c.fill(shape::ellipse(48, 58, 11, 13), palette::charcoalDeep);
    c.fill(shape::ellipse(80, 58, 11, 13), palette::charcoalDeep);
    c.fill(shape::polygon({{64, 72}, {70, 84}, {58, 84}}), palette::charcoalDeep);
    for (int i = 0; i < 3; ++i) c.fill(rr(48.0 + i * 12, 94, 8, 14, 3), palette::charcoalDeep);
}

void drawFirepit(Canvas& c) {
    c.draw(flameShape(64, 52, 70), body(palette::ember));
    c.fill(flameShape(64, 60, 40), palette::flame);
    // The bowl comes after the flames and hides their lower end; the rim then closes its top.
    c.draw(shape::roundedPolygon({{18, 86}, {110, 86}, {96, 114}, {32, 114}}, 6), body(palette::charcoalLight));
    c.draw(rr(14, 80, 100, 12, 5), part(palette::ash));
}

void drawChest(Canvas& c) {
    c.draw(rr(18, 50, 92, 60, 8), body(kWood));
    c.draw(rr(16, 30, 96, 30, 12), body(kWood.lighter(0.12)));
    // The bands run from y = 30 to 110, across lid and box, so they have to be drawn after both.
    for (double x : {30.0, 90.0}) c.draw(rr(x, 30, 10, 80, 3), part(palette::gold));
    c.draw(rr(54, 50, 20, 22, 4), part(palette::gold));
}

void drawCrossedBlades(Canvas& c) {
    for (int side = 0; side < 2; ++side) {
        // Mirrors the sword about x = 64: the blade goes from x = 24 to 90 in the first pass and
        // from 104 to 38 in the second, which lies on top where they cross.
        double s = side == 0 ? 1 : -1;
        Shape blade = shape::capsule({64 - 40 * s, 20}, {64 + 26 * s, 92}, 14);
        c.draw(blade, body(kSteel));
        c.draw(shape::capsule({64 + 14 * s, 88}, {64 + 36 * s, 72}, 10), part(palette::gold));
        c.draw(shape::capsule({64 + 28 * s, 96}, {64 + 42 * s, 112}, 12), part(kWood));
    }
}

void drawCoinStack(Canvas& c) {
    // Stacked from the bottom up. The discs are 22 high but only 14 apart, so each one overlaps
    // the one below it.
    for (int i = 0; i < 4; ++i) c.draw(shape::ellipse(58, 104.0 - i * 14, 34, 11), body(palette::gold));
    drawCoin(c, 84, 46, 26);
}

} // namespace artcook::menuArt

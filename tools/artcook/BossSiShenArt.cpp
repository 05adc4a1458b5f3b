// The final boss: a towering hooded reaper, twice the hero's height, with a
// black-violet robe trimmed in crimson, a skull glowing red under the hood,
// a flaming crown and a great scythe. It is the only figure in the game that
// is nearly black, carries a weapon and glows, so nothing is mistaken for it.
//
// Setup pose (px at ppu 128 from the feet, y up), back to front:
//   bosssishen_arm_back   (30, 132)   shoulder
//   bosssishen_body       (0, 0)      robe, hem at the ground
//   bosssishen_head       (0, 150)    neck; hood rises about 100 px
//   bosssishen_weapon     (-56, 104)  the front hand's grip on the scythe
//   bosssishen_arm_front  (-30, 132)  shoulder
//   bosssishen_crown      (-2, 244)   band's bottom centre on the hood's tip

#include "MonsterArt.h"
#include "Trinkets.h"

namespace artcook {
namespace {

constexpr double kInk = 6;
constexpr Color kRobe = Color::hex(0x2e1b3d);
constexpr Color kTrim = Color::hex(0xd6283c);
constexpr Color kBone = Color::hex(0xf2ead8);
constexpr Color kEye = Color::hex(0xff3b2a);
constexpr Color kSteel = Color::hex(0xbfd3e6);

Look robeLook(Color fill) { return solidLook(fill, kInk, 6, 8); }

void drawBody(Canvas& c) {
    Shape robe = shape::roundedPolygon({{-46, -150},
                                        {46, -150},
                                        {62, -70},
                                        {74, -4},
                                        {56, -14},
                                        {44, 0},
                                        {26, -12},
                                        {8, 2},
                                        {-10, -12},
                                        {-28, 0},
                                        {-46, -12},
                                        {-62, -2},
                                        {-76, -8},
                                        {-62, -72}},
                                       8);
    c.glow(robe, kTrim.withAlpha(0.6), 10, 4);
    c.draw(robe, robeLook(kRobe));
    c.clipped(robe, [&] {
        // The robe's front opening, its crimson lining and the folds.
        c.fill(shape::polygon({{-6, -150}, {10, -150}, {16, 4}, {-18, 4}}), kTrim.darker(0.45));
        c.stroke(shape::line({{-6, -150}, {-18, 4}}), kTrim, 5);
        c.stroke(shape::line({{10, -150}, {16, 4}}), kTrim, 5);
        for (double x : {-40.0, 34.0}) c.stroke(shape::line({{x * 0.6, -130}, {x, -10}}), kRobe.darker(0.4), 4);
    });
    // A chain belt with a gold skull clasp.
    c.stroke(shape::line({{-54, -92}, {-20, -86}, {20, -86}, {54, -92}}), palette::ink, 9);
    c.stroke(shape::line({{-54, -92}, {-20, -86}, {20, -86}, {54, -92}}), palette::goldDeep, 4);
    c.draw(shape::circle(0, -86, 11) + shape::roundedRect(-7, -80, 14, 8, 3),
           Look{.fill = palette::gold, .outlineWidth = 3.5, .gradient = 0.15, .lightWidth = 2, .lightAmount = 0.5});
    c.fill(shape::circle(-4, -87, 3), palette::ink);
    c.fill(shape::circle(4, -87, 3), palette::ink);
}

void drawHead(Canvas& c) {
    Shape hood =
        shape::blob({{-46, 8}, {-50, -40}, {-32, -80}, {-2, -100}, {30, -80}, {48, -38}, {46, 8}, {0, 14}}, 0.9);
    c.draw(hood, robeLook(kRobe.lighter(0.06)));
    Shape opening = shape::ellipse(-8, -34, 30, 36);
    c.fill(opening, Color::hex(0x0d0710));
    c.clipped(opening, [&] {
        Shape skull = shape::circle(-12, -40, 22) + shape::roundedRect(-28, -26, 28, 18, 6);
        c.draw(skull, Look{.fill = kBone, .outlineWidth = 4, .gradient = 0.15, .shadeWidth = 5, .shadeAmount = 0.35});
        for (Point e : {Point{-22, -40}, Point{-4, -41}}) {
            c.fill(shape::ellipse(e.x, e.y, 7.5, 8), Color::hex(0x12060a));
            c.glow(shape::circle(e.x - 1, e.y + 1, 4), kEye, 5, 2);
            c.fill(shape::circle(e.x - 1, e.y + 1, 3.6), Color::hex(0xffd0a0));
        }
        c.fill(shape::polygon({{-15, -30}, {-11, -30}, {-13, -24}}), Color::hex(0x12060a));
        for (double x : {-24.0, -18.0, -12.0, -6.0}) c.stroke(shape::line({{x, -20}, {x, -12}}), palette::ink, 2);
    });
    c.stroke(shape::line({{-38, -60}, {-26, -76}, {-6, -86}}), kTrim, 4);
}

void drawScythe(Canvas& c) {
    // The grip is at the origin; the shaft runs from the blade above to the butt below.
    Shape shaft = shape::capsule({6, -150}, {-4, 96}, 11);
    c.draw(
        shaft,
        Look{.fill = Color::hex(0x5b3a2a), .outlineWidth = 4, .gradient = 0.1, .lightWidth = 2.5, .lightAmount = 0.35});
    Shape blade =
        shape::blob({{8, -156}, {-30, -168}, {-82, -150}, {-118, -108}, {-92, -126}, {-48, -140}, {4, -138}}, 0.8);
    c.glow(blade, kSteel.withAlpha(0.6), 8, 2);
    c.draw(blade, Look{.fill = kSteel,
                       .outlineWidth = 4.5,
                       .gradient = 0.2,
                       .lightWidth = 3,
                       .lightAmount = 0.55,
                       .shadeWidth = 4,
                       .shadeAmount = 0.35,
                       .gloss = 0.6});
    c.stroke(shape::line({{-6, -144}, {-50, -146}, {-92, -128}}), kSteel.darker(0.35), 2.5);
    c.draw(shape::roundedRect(-4, -162, 18, 26, 4), Look{.fill = palette::gold, .outlineWidth = 3.5, .gradient = 0.15});
}

void drawArm(Canvas& c, bool back) {
    const Color robe = back ? kRobe.darker(0.25) : kRobe.lighter(0.08);
    Shape sleeve = shape::roundedPolygon({{-14, -8}, {14, -4}, {4, 30}, {-30, 34}, {-34, 18}}, 8);
    c.draw(sleeve, robeLook(robe));
    c.stroke(shape::line({{-32, 30}, {-2, 28}}), kTrim, 4);
    // Bony fingers curled round the grip.
    const Color bone = back ? kBone.darker(0.2) : kBone;
    Shape hand = shape::roundedRect(-34, 24, 18, 16, 6);
    c.draw(hand, Look{.fill = bone, .outlineWidth = 3.5, .gradient = 0.1});
    for (double y : {29.0, 34.0}) c.stroke(shape::line({{-34, y}, {-22, y}}), palette::ink.withAlpha(0.7), 1.6);
}

void drawFlameCrown(Canvas& c) {
    for (auto [x, h] : {std::pair{-30.0, 40.0}, std::pair{0.0, 58.0}, std::pair{30.0, 40.0}}) {
        Shape f = flameShape(x, -28 - h * 0.42, h);
        c.glow(f, palette::ember.withAlpha(0.7), 6, 2);
        c.draw(f, Look{.fill = palette::ember, .outlineWidth = 3.5, .gradient = 0.2});
        c.fill(flameShape(x, -24 - h * 0.3, h * 0.55), palette::flame);
    }
    drawCrown(c, 78, kTrim, 5);
}

} // namespace

Rig bossSiShenRig() {
    Rig rig("bosssishen");
    rig.add("arm_back", {30, 132}, 72, 64, {44, 16}, [](Canvas& c) { drawArm(c, true); });
    rig.add("body", {0, 0}, 200, 204, {100, 168}, drawBody);
    rig.add("head", {0, 150}, 120, 130, {58, 110}, drawHead);
    rig.add("weapon", {-56, 104}, 160, 290, {134, 180}, drawScythe);
    rig.add("arm_front", {-30, 132}, 72, 64, {44, 16}, [](Canvas& c) { drawArm(c, false); });
    rig.add("crown", {-2, 244}, 120, 110, {60, 96}, drawFlameCrown);
    return rig;
}

} // namespace artcook

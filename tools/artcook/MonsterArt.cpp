// The first monster: a lopsided lime-green goo ghoul with mismatched eyes, a
// snaggle-toothed grin and stubby arms reaching for the hero. Drawn as parts
// so it can bob and flail, plus the composed picture (for icons and for a
// plain sprite renderer). Faces left when unflipped, like the hero.
//
// Setup pose (px at ppu 128 from the feet, y up), back to front:
//   monster1_arm_back   (-29, 67)   shoulder, arm reaches left
//   monster1_body       (0, 0)      feet; about 100 px (0.78 units) tall
//   monster1_arm_front  (-31, 40)

#include "MonsterArt.h"

namespace artcook {
namespace {

constexpr double kInk = 4.5;
constexpr Color kGoo = Color::hex(0x9bd34a);
constexpr Color kGooDark = Color::hex(0x5f9a2e);
constexpr Color kMouth = Color::hex(0x4a1a45);

Look gooLook(Color fill) {
    return Look{.fill = fill,
                .outlineWidth = kInk,
                .gradient = 0.08,
                .lightWidth = 4,
                .lightAmount = 0.35,
                .shadeWidth = 6,
                .shadeAmount = 0.3};
}

void drawEye(Canvas& c, double x, double y, double r, double lookX) {
    c.draw(shape::circle(x, y, r), Look{.fill = Color::hex(0xfff6d8),
                                        .outlineWidth = 3,
                                        .gradient = 0.1,
                                        .shadeWidth = r * 0.25,
                                        .shadeAmount = 0.2});
    c.fill(shape::circle(x + lookX * r * 0.35, y + r * 0.1, r * 0.45), palette::ink);
    c.fill(shape::circle(x + lookX * r * 0.35 - r * 0.15, y - r * 0.1, r * 0.14), palette::white);
}

void drawBody(Canvas& c) {
    // Stubby feet peek out under the goo.
    c.draw(shape::ellipse(-18, -3, 12, 6), gooLook(kGooDark));
    c.draw(shape::ellipse(16, -3, 11, 6), gooLook(kGooDark));
    Shape body = shape::blob({{-36, -4},
                              {-43, -30},
                              {-35, -66},
                              {-14, -93},
                              {8, -99},
                              {29, -86},
                              {41, -54},
                              {40, -20},
                              {32, -4},
                              {18, -8},
                              {2, -3},
                              {-14, -8}});
    c.draw(body, gooLook(kGoo));
    c.clipped(body, [&] {
        // Rot spots on the back, darker where the shade falls.
        c.fill(shape::ellipse(22, -70, 7, 6), kGooDark.withAlpha(0.75));
        c.fill(shape::ellipse(30, -43, 4.5, 4), kGooDark.withAlpha(0.75));
        c.fill(shape::ellipse(16, -22, 5.5, 4.5), kGooDark.withAlpha(0.75));
        c.fill(shape::ellipse(-30, -80, 4, 3), kGoo.lighter(0.4).withAlpha(0.8));
    });
    // Stitches across the crown.
    c.stroke(shape::line({{-8, -91}, {4, -86}, {16, -84}}), palette::ink, 2.2);
    for (Point s : {Point{-4, -89}, Point{5, -85}, Point{13, -84}})
        c.stroke(shape::line({{s.x - 2, s.y - 4}, {s.x + 2, s.y + 4}}), palette::ink, 2);
    // Mismatched eyes looking left, a droopy lid on the big one.
    drawEye(c, -21, -62, 11, -1);
    c.clipped(shape::circle(-21, -62, 11), [&] { c.fill(shape::rect(-34, -76, 28, 9), kGooDark); });
    c.stroke(shape::line({{-33, -67}, {-9, -66}}), palette::ink, 3);
    drawEye(c, 3, -67, 7, -1);
    // Snaggle-toothed grin.
    Shape mouth = shape::blob({{-36, -42}, {-20, -39}, {2, -43}, {-2, -30}, {-18, -24}, {-32, -30}}, 0.8);
    c.draw(mouth, Look{.fill = kMouth, .outlineWidth = 3, .gradient = 0});
    c.clipped(mouth, [&] {
        c.fill(shape::ellipse(-18, -23, 9, 5), Color::hex(0xe0587a));
        c.fill(shape::polygon({{-30, -42}, {-24, -42}, {-27, -33}}), palette::cream);
        c.fill(shape::polygon({{-14, -42}, {-7, -43}, {-10, -35}}), palette::cream);
        c.fill(shape::polygon({{-22, -26}, {-16, -25}, {-19, -31}}), palette::cream);
    });
    // Goo drip off the chin.
    c.draw(shape::blob({{-31, -30}, {-26, -29}, {-27, -19}, {-29, -16}, {-31, -19}}, 0.8), gooLook(kGoo));
}

void drawArm(Canvas& c, bool back) {
    Color fill = back ? kGooDark : kGoo;
    Shape arm = shape::capsule({0, 0}, {-20, 3}, 14) + shape::circle(-26, 0, 4.5) + shape::circle(-27, 6, 4.5) +
                shape::circle(-22, 9, 4);
    c.draw(arm, gooLook(fill));
}

} // namespace

Rig monster1Rig() {
    Rig rig("monster1");
    rig.add("arm_back", {-29, 67}, 52, 34, {40, 13}, [](Canvas& c) { drawArm(c, true); });
    rig.add("body", {0, 0}, 104, 116, {52, 108}, drawBody);
    rig.add("arm_front", {-31, 40}, 52, 34, {40, 13}, [](Canvas& c) { drawArm(c, false); });
    return rig;
}

} // namespace artcook

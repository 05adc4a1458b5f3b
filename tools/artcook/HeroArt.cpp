// The heroes, drawn as skeleton parts (faces left when unflipped) plus a
// 256 px portrait each: hero1 is a fiery-haired scout in a teal jacket and
// gold scarf; hero2 (the body every later hero shares) a dark-haired
// tinkerer in an ember-orange jacket with goggles and a cream scarf. Both
// have the same skeleton, so the same clips drive them.
//
// Setup pose (px at ppu 128 from the feet, y up; divide by 128 for world
// units), back to front (hero2 alike):
//   hero1_arm_back   (14, 61)   shoulder, arm hangs down
//   hero1_leg_back   (6, 30)    hip, leg hangs down to the ground
//   hero1_leg_front  (-6, 30)
//   hero1_body       (0, 30)    hips; torso rises 36 px above
//   hero1_head       (0, 69)    neck; head and hair rise about 66 px above
//   hero1_arm_front  (-10, 61)
// Their ground shadow is the separate sprite "hero1_shadow" (not a part, so
// the hit flash never whitens it).

#include "HeroArt.h"
#include "Trinkets.h"

namespace artcook {
namespace {

constexpr double kInk = 4; // outline width of the hero's parts, px at ppu 128

struct HeroLook {
    const char* name;
    Color skin, hair, jacket, jacketDeep, scarf, scarfDeep, trousers, boots, belt;
    bool goggles; // hero2's tinkerer look: rounder hair and goggles on the brow
};

constexpr HeroLook kHero1{
    "hero1",       Color::hex(0xffcf9f), Color::hex(0xe5532b), palette::teal,        palette::tealDeep,
    palette::gold, palette::goldDeep,    Color::hex(0x3f3158), Color::hex(0x7a4527), Color::hex(0x4e3020),
    false};
constexpr HeroLook kHero2{"hero2",
                          Color::hex(0xf2b98a),
                          Color::hex(0x3a4a94),
                          palette::ember,
                          palette::emberDeep,
                          palette::cream,
                          palette::creamShade.darker(0.2),
                          Color::hex(0x4a4f5c),
                          Color::hex(0x3b2a26),
                          Color::hex(0x2e2624),
                          true};

// Limbs behind the body are a touch darker, which reads as depth.
Color behind(Color c, bool back) { return back ? c.darker(0.22) : c; }

Look partLook(Color fill) {
    return Look{.fill = fill,
                .outlineWidth = kInk,
                .gradient = 0.06,
                .lightWidth = 3,
                .lightAmount = 0.3,
                .shadeWidth = 3.5,
                .shadeAmount = 0.28};
}

void drawHead(Canvas& c, const HeroLook& h) {
    // Ear first so the hair's sideburn overlaps it.
    c.draw(shape::ellipse(15, -25, 5, 6.5), partLook(h.skin.darker(0.04)));
    Shape head = shape::ellipse(-1, -28, 28, 26);
    c.draw(head, partLook(h.skin));
    // Cheeks and face, looking left.
    c.fill(shape::ellipse(-25, -17, 4, 2.6), Color::hex(0xff8a7a, 0.55));
    c.fill(shape::ellipse(3, -17, 4.5, 2.8), Color::hex(0xff8a7a, 0.55));
    for (Point e : {Point{-19, -25}, Point{-4, -25}}) {
        c.fill(shape::ellipse(e.x, e.y, 3.6, 5.6), palette::ink);
        c.fill(shape::circle(e.x - 1.1, e.y - 2.2, 1.7), palette::white);
        c.fill(shape::circle(e.x + 1.2, e.y + 2.3, 0.8), palette::white.withAlpha(0.8));
    }
    c.stroke(shape::line({{-17, -14.5}, {-12.5, -11.5}, {-8, -14.5}}), palette::ink, 2.2);
    // Spiky hair: bangs over the forehead, spikes swept back to the right.
    // Hero1: spiky hair, bangs over the forehead, spikes swept back to the
    // right. Hero2: a rounder mop with a cowlick, cut short at the nape.
    Shape hair =
        h.goggles
            ? shape::roundedPolygon({{-33, -36}, {-27, -46}, {-20, -40}, {-13, -48}, {-5, -41}, {4, -48},
                                     {12, -40},  {22, -34},  {26, -20},  {32, -28},  {35, -44}, {31, -56},
                                     {22, -64},  {26, -72},  {12, -68},  {4, -76},   {-4, -66}, {-16, -70},
                                     {-20, -62}, {-32, -56}, {-36, -46}},
                                    3.5)
            : shape::roundedPolygon({{-32, -33}, {-25, -43}, {-19, -35}, {-11, -44}, {-4, -37},  {4, -45},  {14, -41},
                                     {21, -30},  {28, -18},  {33, -33},  {43, -41},  {33, -50},  {36, -62}, {21, -60},
                                     {12, -70},  {0, -60},   {-15, -64}, {-20, -55}, {-35, -49}, {-30, -43}},
                                    3);
    c.draw(hair, Look{.fill = h.hair,
                      .outlineWidth = kInk,
                      .gradient = 0.1,
                      .lightWidth = 3.5,
                      .lightAmount = 0.4,
                      .shadeWidth = 4,
                      .shadeAmount = 0.3});
    // A soft sheen across the crown.
    c.gloss(hair, shape::ellipse(-6, -56, 11, 4).rotated(-12, -6, -56), 0.35);
    if (h.goggles) {
        // Goggles pushed up on the brow: a strap and two brass-rimmed lenses.
        c.stroke(shape::line({{-30, -47}, {0, -52}, {30, -46}}), palette::ink, 7);
        c.stroke(shape::line({{-30, -47}, {0, -52}, {30, -46}}), Color::hex(0x4e3a30), 3.5);
        for (double x : {-21.0, -3.0}) {
            c.draw(shape::circle(x, -50, 8), Look{.fill = palette::goldDeep, .outlineWidth = 3, .gradient = 0.15});
            c.draw(shape::circle(x, -50, 5),
                   Look{.fill = palette::expCyan, .outlineWidth = 0, .gradient = 0.2, .gloss = 0.9});
        }
    }
}

void drawBody(Canvas& c, const HeroLook& h) {
    // Scarf tail flies out behind, under the torso's outline.
    Shape tail = shape::roundedPolygon({{8, -38}, {30, -30}, {26, -22}, {20, -25}, {16, -18}, {6, -30}}, 2.5);
    c.draw(tail, partLook(h.scarf.darker(0.1)));
    Shape torso = shape::roundedPolygon({{-15, -37}, {15, -37}, {19, 3}, {-19, 3}}, 8);
    c.draw(torso, partLook(h.jacket));
    c.clipped(torso, [&] {
        // Open collar with a cream shirt, the jacket's front edge and its hem.
        c.fill(shape::polygon({{-12, -37}, {2, -37}, {-5, -22}}), palette::cream);
        c.stroke(shape::line({{-5, -22}, {-5, 3}}), h.jacketDeep, 2.2);
        c.fill(shape::rect(-20, -9, 40, 7), h.belt);
        c.stroke(shape::line({{-20, -9}, {20, -9}}), palette::ink.withAlpha(0.6), 1.2);
        c.fill(shape::rect(-20, -2, 40, 6), h.jacketDeep);
        // Satchel strap across the chest.
        c.stroke(shape::line({{14, -38}, {-16, -8}}), palette::ink, 6.5, CAIRO_LINE_CAP_BUTT);
        c.stroke(shape::line({{14, -38}, {-16, -8}}), h.belt.lighter(0.2), 3.5, CAIRO_LINE_CAP_BUTT);
    });
    c.draw(shape::roundedRect(-9, -10, 8, 8, 2),
           Look{.fill = palette::gold, .outlineWidth = 1.6, .gradient = 0.15, .lightWidth = 1.2, .lightAmount = 0.5});
    // Scarf wrapped around the neck.
    Shape wrap = shape::roundedRect(-17, -43, 33, 10, 5);
    c.draw(wrap, partLook(h.scarf));
    c.stroke(shape::line({{-10, -36}, {-6, -40}}), h.scarfDeep, 1.6);
    c.stroke(shape::line({{0, -36}, {4, -40}}), h.scarfDeep, 1.6);
}

void drawArm(Canvas& c, const HeroLook& h, bool back) {
    Shape sleeve = shape::capsule({0, 0}, {0, 15}, 13);
    c.draw(sleeve, partLook(behind(h.jacket, back)));
    c.fill(shape::roundedRect(-6.5, 11, 13, 5, 2), behind(palette::cream, back));
    c.draw(shape::circle(0, 21, 6.5), partLook(behind(h.skin, back)));
}

void drawLeg(Canvas& c, const HeroLook& h, bool back) {
    Shape trouser = shape::roundedRect(-6.5, -3, 13, 23, 5);
    c.draw(trouser, partLook(behind(h.trousers, back)));
    // Chunky boot with the toe pointing forward (left).
    Shape boot = shape::roundedPolygon({{-6.5, 14}, {7, 14}, {7.5, 30}, {-13, 30}, {-13, 24}, {-6.5, 21}}, 4);
    c.draw(boot, partLook(behind(h.boots, back)));
    c.fill(shape::roundedRect(-7, 13, 14.5, 4, 2), behind(h.boots.lighter(0.25), back));
    c.stroke(shape::line({{-12, 28}, {6.5, 28}}), palette::ink.withAlpha(0.5), 1.6);
}

Rig heroRig(const HeroLook& h) {
    Rig rig(h.name);
    const HeroLook* l = &h;
    rig.add("arm_back", {14, 61}, 24, 40, {12, 9}, [l](Canvas& c) { drawArm(c, *l, true); });
    rig.add("leg_back", {6, 30}, 34, 44, {19, 8}, [l](Canvas& c) { drawLeg(c, *l, true); });
    rig.add("leg_front", {-6, 30}, 34, 44, {19, 8}, [l](Canvas& c) { drawLeg(c, *l, false); });
    rig.add("body", {0, 30}, 64, 64, {30, 54}, [l](Canvas& c) { drawBody(c, *l); });
    rig.add("head", {0, 69}, 100, 96, {46, 88}, [l](Canvas& c) { drawHead(c, *l); });
    rig.add("arm_front", {-10, 61}, 24, 40, {12, 9}, [l](Canvas& c) { drawArm(c, *l, false); });
    return rig;
}

} // namespace

Rig hero1Rig() { return heroRig(kHero1); }
Rig hero2Rig() { return heroRig(kHero2); }

namespace {

void drawHeroes(SpriteBook& book) {
    // 88 x 30 px: about 0.7 units wide under the feet; both heroes use it.
    // A pale ring round the shadow picks the hero out of the densest crowd.
    book.add(worldSprite("hero1_shadow", 88, 30, 44, 15), [](Canvas& c) {
        drawSoftShadow(c, 44, 15, 38, 11, 0.42);
        c.stroke(shape::ellipse(44, 15, 36, 10.5), palette::cream.withAlpha(0.55), 2.5);
    });
    Preview preview{"heroes from part sprites (x2, facing left / flipped right)", 1100, 330, Color::hex(0x6b7d4a), {}};
    double x = 150;
    for (const Rig& rig : {hero1Rig(), hero2Rig()}) {
        rig.addTo(book);
        // Menus show the whole figure, redrawn at 256 px rather than enlarged.
        book.add(uiSprite(rig.name() + "_portrait", 256, 256), [&rig](Canvas& c) {
            rig.drawComposed(c, {124, 244}, 1.72);
        });
        for (bool flip : {false, true}) {
            preview.items.push_back({"hero1_shadow", x, 300, 2.0});
            for (const PreviewItem& item : rig.previewItems({x, 300}, 2.0, flip)) preview.items.push_back(item);
            x += 260;
        }
    }
    book.addPreview(std::move(preview));
}

const RegisterFamily registered("hero", &drawHeroes);

} // namespace
} // namespace artcook

// The first hero: a fiery-haired scout in a teal jacket and gold scarf, drawn
// as skeleton parts (faces left when unflipped) plus a 256 px portrait.
//
// Setup pose (px at ppu 128 from the feet, y up; divide by 128 for world
// units), back to front:
//   hero1_shadow     (0, 0)     ground
//   hero1_arm_back   (14, 61)   shoulder, arm hangs down
//   hero1_leg_back   (6, 30)    hip, leg hangs down to the ground
//   hero1_leg_front  (-6, 30)
//   hero1_body       (0, 30)    hips; torso rises 36 px above
//   hero1_head       (0, 69)    neck; head and hair rise about 66 px above
//   hero1_arm_front  (-10, 61)

#include "HeroArt.h"
#include "Trinkets.h"

namespace artcook {
namespace {

constexpr double kInk = 4; // outline width of the hero's parts, px at ppu 128

constexpr Color kSkin = Color::hex(0xffcf9f);
constexpr Color kHair = Color::hex(0xe5532b);
constexpr Color kJacket = palette::teal;
constexpr Color kScarf = palette::gold;
constexpr Color kTrousers = Color::hex(0x3f3158);
constexpr Color kBoots = Color::hex(0x7a4527);
constexpr Color kBelt = Color::hex(0x4e3020);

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

void drawHead(Canvas& c) {
    // Ear first so the hair's sideburn overlaps it.
    c.draw(shape::ellipse(15, -25, 5, 6.5), partLook(kSkin.darker(0.04)));
    Shape head = shape::ellipse(-1, -28, 28, 26);
    c.draw(head, partLook(kSkin));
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
    Shape hair =
        shape::roundedPolygon({{-32, -33}, {-25, -43}, {-19, -35}, {-11, -44}, {-4, -37},  {4, -45},  {14, -41},
                               {21, -30},  {28, -18},  {33, -33},  {43, -41},  {33, -50},  {36, -62}, {21, -60},
                               {12, -70},  {0, -60},   {-15, -64}, {-20, -55}, {-35, -49}, {-30, -43}},
                              3);
    c.draw(hair, Look{.fill = kHair,
                      .outlineWidth = kInk,
                      .gradient = 0.1,
                      .lightWidth = 3.5,
                      .lightAmount = 0.4,
                      .shadeWidth = 4,
                      .shadeAmount = 0.3});
    // A soft sheen across the crown.
    c.gloss(hair, shape::ellipse(-6, -56, 11, 4).rotated(-12, -6, -56), 0.35);
}

void drawBody(Canvas& c) {
    // Scarf tail flies out behind, under the torso's outline.
    Shape tail = shape::roundedPolygon({{8, -38}, {30, -30}, {26, -22}, {20, -25}, {16, -18}, {6, -30}}, 2.5);
    c.draw(tail, partLook(kScarf.darker(0.1)));
    Shape torso = shape::roundedPolygon({{-15, -37}, {15, -37}, {19, 3}, {-19, 3}}, 8);
    c.draw(torso, partLook(kJacket));
    c.clipped(torso, [&] {
        // Open collar with a cream shirt, the jacket's front edge and its hem.
        c.fill(shape::polygon({{-12, -37}, {2, -37}, {-5, -22}}), palette::cream);
        c.stroke(shape::line({{-5, -22}, {-5, 3}}), palette::tealDeep, 2.2);
        c.fill(shape::rect(-20, -9, 40, 7), kBelt);
        c.stroke(shape::line({{-20, -9}, {20, -9}}), palette::ink.withAlpha(0.6), 1.2);
        c.fill(shape::rect(-20, -2, 40, 6), palette::tealDeep);
        // Satchel strap across the chest.
        c.stroke(shape::line({{14, -38}, {-16, -8}}), palette::ink, 6.5, CAIRO_LINE_CAP_BUTT);
        c.stroke(shape::line({{14, -38}, {-16, -8}}), kBelt.lighter(0.2), 3.5, CAIRO_LINE_CAP_BUTT);
    });
    c.draw(shape::roundedRect(-9, -10, 8, 8, 2),
           Look{.fill = palette::gold, .outlineWidth = 1.6, .gradient = 0.15, .lightWidth = 1.2, .lightAmount = 0.5});
    // Scarf wrapped around the neck.
    Shape wrap = shape::roundedRect(-17, -43, 33, 10, 5);
    c.draw(wrap, partLook(kScarf));
    c.stroke(shape::line({{-10, -36}, {-6, -40}}), palette::goldDeep, 1.6);
    c.stroke(shape::line({{0, -36}, {4, -40}}), palette::goldDeep, 1.6);
}

void drawArm(Canvas& c, bool back) {
    Shape sleeve = shape::capsule({0, 0}, {0, 15}, 13);
    c.draw(sleeve, partLook(behind(kJacket, back)));
    c.fill(shape::roundedRect(-6.5, 11, 13, 5, 2), behind(palette::cream, back));
    c.draw(shape::circle(0, 21, 6.5), partLook(behind(kSkin, back)));
}

void drawLeg(Canvas& c, bool back) {
    Shape trouser = shape::roundedRect(-6.5, -3, 13, 23, 5);
    c.draw(trouser, partLook(behind(kTrousers, back)));
    // Chunky boot with the toe pointing forward (left).
    Shape boot = shape::roundedPolygon({{-6.5, 14}, {7, 14}, {7.5, 30}, {-13, 30}, {-13, 24}, {-6.5, 21}}, 4);
    c.draw(boot, partLook(behind(kBoots, back)));
    c.fill(shape::roundedRect(-7, 13, 14.5, 4, 2), behind(kBoots.lighter(0.25), back));
    c.stroke(shape::line({{-12, 28}, {6.5, 28}}), palette::ink.withAlpha(0.5), 1.6);
}

} // namespace

Rig hero1Rig() {
    Rig rig;
    rig.add({"hero1_shadow", {0, 0}, 88, 30, {44, 15}, [](Canvas& c) { drawSoftShadow(c, 0, 0, 38, 11, 0.42); }});
    rig.add({"hero1_arm_back", {14, 61}, 24, 40, {12, 9}, [](Canvas& c) { drawArm(c, true); }});
    rig.add({"hero1_leg_back", {6, 30}, 34, 44, {19, 8}, [](Canvas& c) { drawLeg(c, true); }});
    rig.add({"hero1_leg_front", {-6, 30}, 34, 44, {19, 8}, [](Canvas& c) { drawLeg(c, false); }});
    rig.add({"hero1_body", {0, 30}, 64, 64, {30, 54}, drawBody});
    rig.add({"hero1_head", {0, 69}, 100, 88, {46, 80}, drawHead});
    rig.add({"hero1_arm_front", {-10, 61}, 24, 40, {12, 9}, [](Canvas& c) { drawArm(c, false); }});
    return rig;
}

namespace {

void drawHero(SpriteBook& book) {
    const Rig rig = hero1Rig();
    rig.addSprites(book);
    // Menus show the whole figure, redrawn at 256 px rather than enlarged.
    SpriteInfo portrait = uiSprite("hero1_portrait", 256, 256);
    book.add(portrait, [&rig](Canvas& c) { rig.drawComposed(c, {124, 244}, 1.72); });

    Preview preview{
        "hero1 setup pose from part sprites (x2, facing left / flipped right)", 560, 330, Color::hex(0x6b7d4a), {}};
    for (const PreviewItem& item : rig.previewItems({150, 300}, 2.0, false)) preview.items.push_back(item);
    for (const PreviewItem& item : rig.previewItems({410, 300}, 2.0, true)) preview.items.push_back(item);
    book.addPreview(std::move(preview));
}

const RegisterFamily registered("hero1", &drawHero);

} // namespace
} // namespace artcook

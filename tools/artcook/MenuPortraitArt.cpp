// Hero portraits (head and shoulders, also locked) and the map pictures for
// the hero and map screens.

#include "ArtStyle.h"
#include "MenuSymbols.h"
#include "Text.h"
#include "Trinkets.h"

#include <algorithm>
#include <array>
#include <string>

namespace artcook {
namespace {

using namespace menuArt;

// Paints the hero busts, each in a plain and a locked version, and the map cards. A bust is driven
// by its row in kHeroes: drawBust hands that row to one pass after another, and each pass draws
// only the parts its style and extra call for. Map scenes are plain functions painting in 512 x
// 256 units, which mapPicture scales into a card and frames. drawMenuPortraits names the sprites
// and wraps these calls in lambdas for the book.
enum class Hair { Spiky, Short, Long, Bun, Beanie, Cap, Hood, Swept };
// Each value is handled in the pass that has the right depth: Scarf in drawShoulders, Beard and
// Glasses in drawFaceExtra, Goggles and Headband in drawBrowGear. A new value draws nothing until
// one of them tests for it.
enum class Extra { None, Scarf, Goggles, Glasses, Beard, Headband };

// The table fills this by position, so reordering the fields means reordering every row; two
// swapped colours would still compile.
struct HeroLook {
    Color skin;
    // Also colours the hood. The beanie ignores it and uses fixed greys.
    Color hair;
    Hair style;
    Color jacket;
    Extra extra;
    // Needed even with Extra::None when the style is Cap, because the cap and its peak take this
    // colour.
    Color extraColor;
};

// Heroes 1..9; the ninth has no table row yet and stays hooded.
const std::array<HeroLook, 9> kHeroes{{
    {Color::hex(0xffcf9f), Color::hex(0xe5532b), Hair::Spiky, palette::teal, Extra::Scarf, palette::gold},
    {Color::hex(0xf2c28e), Color::hex(0x2e4b8f), Hair::Swept, Color::hex(0x7b4bc4), Extra::Goggles, palette::tealLight},
    {Color::hex(0xe0a878), Color::hex(0x6b4226), Hair::Short, Color::hex(0x6f7d3a), Extra::Beard, Color::hex(0x6b4226)},
    {Color::hex(0xffd9b5), Color::hex(0xf1f1f1), Hair::Short, Color::hex(0xe9eef2), Extra::Glasses, palette::ink},
    {Color::hex(0xc98a5e), Color::hex(0x4a3426), Hair::Beanie, Color::hex(0x8a5a3a), Extra::Beard,
     Color::hex(0x4a3426)},
    {Color::hex(0xf4cfa1), Color::hex(0x241c22), Hair::Bun, palette::healthRed, Extra::None, palette::gold},
    {Color::hex(0xffd2a8), Color::hex(0xf2cc55), Hair::Cap, Color::hex(0x3f6fc2), Extra::None, palette::ember},
    {Color::hex(0xeab98c), Color::hex(0x1f1a24), Hair::Spiky, Color::hex(0x38303d), Extra::Headband,
     palette::healthRed},
    {Color::hex(0x9a8f8a), Color::hex(0x3b3340), Hair::Hood, Color::hex(0x3b3340), Extra::None, palette::ember},
}};

Look skinLook(Color c) { return part(c); }

// Jacket, neck, scarf and collar: under everything else.
void drawShoulders(Canvas& c, const HeroLook& h) {
    Shape shoulders = shape::roundedPolygon({{34, 256}, {48, 196}, {92, 170}, {164, 170}, {208, 196}, {222, 256}}, 22);
    c.draw(shoulders, body(h.jacket));
    // The neck runs from y 150 to 184. The head, drawn later, reaches down to y 172 and covers its
    // upper part, and the darker skin keeps the two apart.
    c.draw(shape::roundedRect(108, 150, 40, 34, 10), part(h.skin.darker(0.12)));
    if (h.extra == Extra::Scarf) {
        c.draw(shape::roundedPolygon({{82, 174}, {174, 174}, {164, 200}, {92, 200}}, 10), part(h.extraColor));
        c.draw(shape::roundedPolygon({{140, 190}, {160, 192}, {156, 240}, {138, 236}}, 6), part(h.extraColor));
    }
    // Collar lines.
    c.stroke(shape::line({{128, 186}, {110, 230}}), h.jacket.darker(0.35), 4);
    c.stroke(shape::line({{128, 186}, {146, 230}}), h.jacket.darker(0.35), 4);
}

// Hair that falls behind the head, ears, the head and its face.
void drawHead(Canvas& c, const HeroLook& h) {
    // Goes down before the ears and head so that it shows only around them. Long hair consists of
    // this piece alone, while the hood gets its front from drawHair.
    if (h.style == Hair::Long || h.style == Hair::Hood) c.draw(shape::roundedRect(66, 70, 124, 120, 40), part(h.hair));
    // The ears are centred on x 72 and 184, the head's own side edges (128 - 56 and 128 + 56), so
    // the head covers their inner halves.
    c.draw(shape::ellipse(72, 116, 11, 15), skinLook(h.skin.darker(0.05)));
    c.draw(shape::ellipse(184, 116, 11, 15), skinLook(h.skin.darker(0.05)));
    Shape head = shape::ellipse(128, 112, 56, 60);
    c.draw(head, body(h.skin));
    // Face: eyes with a glint, cheeks, a small smile.
    for (double x : {106.0, 150.0}) {
        c.fill(shape::ellipse(x, 118, 7, 10), palette::ink);
        // Both glints sit up and to the left of their eye, as if lit from one side; mirroring them
        // would make the eyes look crossed.
        c.fill(shape::circle(x - 2, 113, 3), palette::white);
    }
    c.fill(shape::ellipse(92, 136, 9, 5), Color::hex(0xff8a7a, 0.5));
    c.fill(shape::ellipse(164, 136, 9, 5), Color::hex(0xff8a7a, 0.5));
    c.stroke(shape::line({{116, 144}, {128, 151}, {140, 144}}), palette::ink, 4);
}

// A beard or glasses, over the face.
void drawFaceExtra(Canvas& c, const HeroLook& h) {
    switch (h.extra) {
    case Extra::Beard:
        // The upper edge dips to y 162 in the middle, below the smile's lowest point at 151, so
        // the mouth stays clear. The lower edge at 178 hangs 6 px under the chin.
        c.draw(shape::roundedPolygon({{80, 124},
                                      {96, 150},
                                      {128, 162},
                                      {160, 150},
                                      {176, 124},
                                      {176, 146},
                                      {150, 178},
                                      {106, 178},
                                      {80, 146}},
                                     10),
               part(h.extraColor));
        c.stroke(shape::line({{116, 146}, {128, 150}, {140, 146}}), palette::ink, 4);
        break;
    case Extra::Glasses:
        // The rings share their centres with the eyes in drawHead, so move them together. Their
        // inner edges, 106 + 16 = 122 and 150 - 16 = 134, are where the bridge starts and ends.
        for (double x : {106.0, 150.0}) c.stroke(shape::circle(x, 118, 16), h.extraColor, 4);
        c.stroke(shape::line({{122, 116}, {134, 116}}), h.extraColor, 4);
        break;
    default:
        break;
    }
}

// The hair or headwear on top of the head.
void drawHair(Canvas& c, const HeroLook& h) {
    // Most of these outlines run over the crown and then back along the hairline, which leaves the
    // face open. There is no default case, so a compiler that checks switches over enums can
    // report a style left out.
    switch (h.style) {
    case Hair::Spiky:
        c.draw(shape::roundedPolygon({{66, 110},
                                      {62, 72},
                                      {80, 80},
                                      {84, 44},
                                      {106, 64},
                                      {124, 30},
                                      {138, 60},
                                      {164, 36},
                                      {166, 70},
                                      {192, 60},
                                      {190, 110},
                                      {170, 84},
                                      {128, 76},
                                      {86, 88}},
                                     6),
               part(h.hair));
        break;
    case Hair::Swept:
        c.draw(
            shape::blob({{68, 112}, {70, 70}, {110, 46}, {170, 50}, {200, 84}, {188, 108}, {150, 80}, {100, 86}}, 0.8),
            part(h.hair));
        break;
    case Hair::Short:
        c.draw(
            shape::blob({{70, 106}, {74, 66}, {128, 46}, {182, 66}, {186, 106}, {168, 82}, {128, 74}, {88, 82}}, 0.8),
            part(h.hair));
        break;
    case Hair::Bun:
        // The bun comes first so that the hair, whose top is at y 52, overlaps its lower part,
        // which reaches y 68.
        c.draw(shape::circle(128, 46, 22), part(h.hair));
        c.draw(
            shape::blob({{70, 108}, {74, 66}, {128, 52}, {182, 66}, {186, 108}, {170, 80}, {128, 72}, {86, 80}}, 0.8),
            part(h.hair));
        c.draw(shape::capsule({108, 50}, {148, 42}, 6), part(palette::gold));
        break;
    case Hair::Beanie:
        c.draw(shape::blob({{68, 96}, {74, 56}, {128, 36}, {182, 56}, {188, 96}}, 0.8), part(palette::grey));
        c.draw(shape::roundedRect(64, 84, 128, 22, 10), part(palette::greyLight));
        c.draw(shape::circle(128, 34, 12), part(palette::greyLight));
        break;
    case Hair::Cap:
        c.draw(shape::blob({{74, 100}, {78, 58}, {128, 42}, {178, 58}, {182, 100}}, 0.8), part(h.extraColor));
        c.draw(shape::roundedPolygon({{120, 92}, {206, 88}, {212, 102}, {124, 106}}, 6),
               part(h.extraColor.darker(0.2)));
        // A tuft of hair below the cap on the left, the side away from the peak.
        c.draw(shape::blob({{70, 104}, {80, 96}, {86, 118}, {74, 124}}, 0.6), part(h.hair));
        break;
    case Hair::Hood:
        // The outline climbs the outside of the hood and returns along the inner rim, leaving an
        // opening for the face.
        c.draw(shape::blob({{60, 150},
                            {56, 86},
                            {92, 44},
                            {164, 44},
                            {200, 86},
                            {196, 150},
                            {180, 110},
                            {160, 74},
                            {96, 74},
                            {76, 110}},
                           0.8),
               part(h.hair));
        break;
    case Hair::Long:
        // Already drawn behind the head by drawHead.
        break;
    }
}

// Goggles or a headband, over the hair.
void drawBrowGear(Canvas& c, const HeroLook& h) {
    // The strap and lenses sit around y 74, well above the eyes at y 118, so the goggles rest on
    // the forehead.
    if (h.extra == Extra::Goggles) {
        c.draw(shape::roundedRect(70, 66, 116, 16, 8), part(palette::charcoal));
        for (double x : {104.0, 152.0}) c.draw(shape::circle(x, 74, 17), part(h.extraColor));
    }
    if (h.extra == Extra::Headband) {
        c.draw(shape::roundedRect(68, 80, 120, 16, 6), part(h.extraColor));
        c.draw(shape::roundedPolygon({{186, 84}, {214, 96}, {204, 108}, {184, 94}}, 4), part(h.extraColor));
    }
}

// Drawn in a 256 px box: shoulders at the foot, head centred at (128, 112).
void drawBust(Canvas& c, const HeroLook& h) {
    // The order is the layering: the head hides the top of the neck, the hair overlaps the upper
    // ends of a beard, and straps and bands lie over the hair.
    drawShoulders(c, h);
    drawHead(c, h);
    drawFaceExtra(c, h);
    drawHair(c, h);
    drawBrowGear(c, h);
}

// ---- maps, drawn in a 512 x 256 box ----------------------------------------

void swamp(Canvas& c) {
    c.fillVertical(shape::rect(0, 0, 512, 256), Color::hex(0x2c4a3a), Color::hex(0x1a2a22));
    c.fill(shape::ellipse(120, 40, 140, 30), Color::hex(0x45705a, 0.5));
    for (double x : {40.0, 150.0, 300.0, 430.0}) {
        c.draw(shape::roundedRect(x, 40, 18, 120, 8), part(Color::hex(0x4a3626)));
        // The crown is centred on x + 9, the middle of the 18 px trunk.
        c.draw(shape::blob({{x - 40, 70}, {x + 9, 10}, {x + 58, 70}, {x + 9, 96}}, 0.9), part(Color::hex(0x3f7d4a)));
    }
    c.fill(shape::ellipse(170, 196, 120, 30), Color::hex(0x5f8f8a, 0.55));
    c.fill(shape::ellipse(400, 214, 100, 22), Color::hex(0x5f8f8a, 0.55));
    for (int i = 0; i < 9; ++i) {
        // Reeds stand from x 30 to 30 + 8 * 56 = 478, inside the 512 box.
        double x = 30 + i * 56;
        c.stroke(shape::line({{x, 256}, {x + 6, 196}}), Color::hex(0x7fae5a), 4);
        c.fill(shape::capsule({x + 6, 196}, {x + 7, 180}, 7), Color::hex(0x8a5a34));
    }
    c.glow(shape::circle(360, 150, 14), palette::ember.withAlpha(0.9), 18, 6);
    c.draw(flameShape(360, 146, 30), part(palette::flame));
}

void wilds(Canvas& c) {
    c.fillVertical(shape::rect(0, 0, 512, 256), Color::hex(0x4a2a3e), Color::hex(0xc2643a));
    c.draw(shape::circle(390, 90, 34), part(palette::flame));
    c.fill(shape::blob({{0, 170}, {120, 120}, {260, 160}, {380, 118}, {512, 150}, {512, 256}, {0, 256}}, 0.8),
           Color::hex(0x8a4a32));
    c.fill(shape::blob({{0, 210}, {160, 170}, {320, 206}, {512, 180}, {512, 256}, {0, 256}}, 0.8),
           Color::hex(0x5e2f2a));
    for (double x : {90.0, 150.0, 410.0}) {
        c.draw(shape::roundedRect(x, 120, 26, 70, 4), part(Color::hex(0x6e5a5a)));
        // Starts 6 px to the left and is 12 px wider than the column, so it overhangs both sides
        // equally.
        c.draw(shape::roundedRect(x - 6, 112, 38, 12, 3), part(Color::hex(0x7e6a66)));
    }
    for (int i = 0; i < 12; ++i)
        c.fill(shape::circle(30 + i * 41, 36 + (i % 3) * 14, 2), palette::cream.withAlpha(0.7));
}

// The two axes scale separately, so a scene always fills the card but may change shape: at 256 x
// 160 the factors are 0.5 and 0.625, and circles come out slightly tall.
void mapPicture(Canvas& c, double w, double h, void (*scene)(Canvas&)) {
    Shape card = shape::roundedRect(2, 2, w - 4, h - 4, h * 0.08);
    // Clipping keeps the scene inside the rounded corners. The scale is undone before the shadow
    // and rim, which are measured in the card's own pixels.
    c.clipped(card, [&] {
        cairo_save(c.cr());
        cairo_scale(c.cr(), w / 512, h / 256);
        scene(c);
        cairo_restore(c.cr());
    });
    c.innerShadow(card, palette::black.withAlpha(0.6), 0, 4, 6);
    // A 256 px high card gets a rim of 6.4 and a 160 px one gets 4; the floor of 3 takes over
    // below a height of 120.
    double rim = std::max(3.0, h * 0.025);
    // The wider ink stroke goes first and shows as a dark edge on both sides of the ember one.
    c.stroke(card, palette::ink, rim * 2.2);
    c.stroke(card, palette::ember, rim);
}

void drawMenuPortraits(SpriteBook& book) {
    for (size_t i = 0; i < kHeroes.size(); ++i) {
        std::string name = "icon_hero" + std::to_string(i + 1);
        // Refers into kHeroes, which lives as long as the program, so the lambdas stay valid after
        // the loop. A local copy captured by reference would not.
        const HeroLook& look = kHeroes[i];
        book.add(uiSprite(name, 256, 256), [&look](Canvas& c) { drawBust(c, look); });
        book.add(uiSprite(name + "_locked", 256, 256), [&look](Canvas& c) {
            // The bust is flattened in a layer of its own, so the disc and question mark drawn
            // afterwards keep their colours.
            silhouetted(c, Color::hex(0x4a4044), [&] { drawBust(c, look); });
            c.draw(shape::circle(128, 118, 40), body(palette::charcoalDeep));
            c.draw(textShape("?", 56, 128, 118), part(palette::greyLight));
        });
    }
    book.add(uiSprite("icon_map_big_grassland", 512, 256), [](Canvas& c) { mapPicture(c, 512, 256, swamp); });
    book.add(uiSprite("icon_map_big_wilds", 512, 256), [](Canvas& c) { mapPicture(c, 512, 256, wilds); });
    book.add(uiSprite("icon_map_little_grassland", 256, 160), [](Canvas& c) { mapPicture(c, 256, 160, swamp); });
    book.add(uiSprite("icon_map_little_wilds", 256, 160), [](Canvas& c) { mapPicture(c, 256, 160, wilds); });
    book.add(uiSprite("icon_map_locked", 256, 160), [](Canvas& c) {
        Shape card = shape::roundedRect(2, 2, 252, 156, 14);
        c.fill(card, palette::charcoalDeep);
        c.innerShadow(card, palette::black.withAlpha(0.7), 0, 4, 6);
    });
}

// Stands after kHeroes because objects in one file are initialised in order of definition, so the
// table is ready by the time the painter is handed over.
const RegisterFamily registered("menu_portraits", &drawMenuPortraits);

} // namespace
} // namespace artcook

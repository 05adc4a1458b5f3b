// The six map looks: a tileable ground, a tileable wall block and three
// obstacles each. Grounds are muted and low in contrast, with subtle
// variation, so the saturated, outlined monsters, gems and pick-ups sit on
// top of them; walls are darker, outlined and lit from the top-left so the
// arena's edge reads at a glance.
//
//   ground_<look>       256 x 256 px (2 x 2 units), tiles seamlessly, pivot centre
//   wall_<look>         128 x 128 px (1 x 1 unit), tiles seamlessly in both directions, pivot centre
//   obstacle_<look>_N   props standing on the ground, pivot at the base centre
// Looks: grassland (the swamp), library, desert, snow, cave, factory.

#include "ArtStyle.h"
#include "Trinkets.h"

#include <cmath>
#include <cstdint>
#include <functional>

namespace artcook {
namespace {

// The repeat distance that ground painters pass to wrapped; patterns with a fixed pitch divide it
// exactly, such as 8 planks of 32 px or 4 slabs of 64 px.
constexpr int kTile = 256;
constexpr int kWall = 128;
constexpr double kInk = 3.5;

// A small deterministic generator: the same atlas on every build and compiler.
class Dice {
public:
    // Unsigned arithmetic wraps modulo 2 to the 32 by definition, so the multiplication may
    // overflow here and in next without the result differing between compilers.
    explicit Dice(uint32_t seed) : _state(seed * 2654435761u + 1) {}
    double next() { // [0, 1)
        _state = _state * 1664525u + 1013904223u;
        // The upper 24 bits are kept because the low bits of such a generator repeat after short
        // cycles. The largest value, 16777215 / 16777216, is still below 1, which bookshelfWall
        // depends on when it turns a draw into an array index.
        return (_state >> 8) / 16777216.0;
    }
    // One draw per call: range(18, 46) turns 0.5 into 32. Adding or removing a draw in a painter
    // shifts the values that follow it, so the rest of that picture changes too.
    double range(double lo, double hi) { return lo + (hi - lo) * next(); }

private:
    uint32_t _state;
};

// Runs `paint` at the nine offsets that make a picture of `size` wrap round.
void wrapped(int size, const std::function<void(double dx, double dy)>& paint) {
    // A circle of radius 20 at x = 250 runs over the right edge to 270; its copy at dx = -256 is
    // centred on -6 and fills the missing 14 px on the left. The nine copies are painted before
    // the caller's next shape, so overlaps stack the same way on both sides of a seam. This works
    // for shapes that reach less than one tile past the edge.
    for (int y = -1; y <= 1; ++y)
        for (int x = -1; x <= 1; ++x) paint(x * size, y * size);
}

Look propLook(Color fill, double ink = kInk) { return solidLook(fill, ink, 3, 4); }

// ---- grounds ---------------------------------------------------------------

void grassGround(Canvas& c) {
    c.fill(shape::rect(0, 0, kTile, kTile), Color::hex(0x5b6b3d));
    Dice d(11);
    for (int i = 0; i < 14; ++i) {
        // Random values are taken before wrapped runs. Drawing them inside the lambda would give
        // the nine copies different sizes or places and break the seam. The declarators run left
        // to right, so x, y and r take their draws in a fixed order.
        const double x = d.range(0, kTile), y = d.range(0, kTile), r = d.range(18, 46);
        const Color tone = d.next() < 0.5 ? Color::hex(0x53633a, 0.6) : Color::hex(0x657545, 0.55);
        wrapped(kTile, [&](double dx, double dy) { c.fill(shape::ellipse(x + dx, y + dy, r, r * 0.7), tone); });
    }
    // Murky swamp puddles.
    for (int i = 0; i < 2; ++i) {
        const double x = d.range(0, kTile), y = d.range(0, kTile), r = d.range(16, 24);
        wrapped(kTile, [&](double dx, double dy) {
            Shape p = shape::blob({{x + dx - r, y + dy},
                                   {x + dx - r * 0.3, y + dy - r * 0.5},
                                   {x + dx + r, y + dy - r * 0.3},
                                   {x + dx + r * 0.6, y + dy + r * 0.45},
                                   {x + dx - r * 0.4, y + dy + r * 0.4}});
            c.fill(p, Color::hex(0x53603f));
            c.crescent(p, Color::hex(0x48543a), 2, 3);
            c.fill(shape::ellipse(x + dx - r * 0.3, y + dy - r * 0.1, r * 0.3, r * 0.08), Color::hex(0x7c8a70, 0.4));
        });
    }
    for (int i = 0; i < 34; ++i) {
        const double x = d.range(0, kTile), y = d.range(0, kTile), h = d.range(5, 9);
        const Color blade = d.next() < 0.5 ? Color::hex(0x48582f) : Color::hex(0x73854c);
        wrapped(kTile, [&](double dx, double dy) {
            // Three blades share one root; the tip moves sideways by a * h * 0.7, so a 5 px tuft
            // spreads 2.1 px to either side.
            for (double a : {-0.6, 0.0, 0.6})
                c.stroke(shape::line({{x + dx, y + dy}, {x + dx + a * h * 0.7, y + dy - h}}), blade, 1.6);
        });
    }
    for (int i = 0; i < 5; ++i) {
        const double x = d.range(0, kTile), y = d.range(0, kTile);
        wrapped(kTile, [&](double dx, double dy) { c.fill(shape::circle(x + dx, y + dy, 1.8), Color::hex(0xcfc79a)); });
    }
}

void libraryGround(Canvas& c) {
    // Floorboards 32 px wide, staggered ends, each plank its own shade.
    constexpr int kPlank = 32;
    Dice d(23);
    for (int row = 0; row < kTile / kPlank; ++row) {
        const double y = row * kPlank;
        // The two remainders shift the rows by 0, 136, 80, 96, 40, 176, 0 and 136 px, so
        // neighbouring rows do not share an offset, not even where the last row meets the first of
        // the next tile.
        const double offset = (row % 2) * 96 + (row % 3) * 40;
        for (int k = -1; k < 2; ++k) {
            // Three planks of 160 px cover 480 px, more than the 256 px tile, so the row has no
            // bare spot wherever offset starts it. Where wrapped copies overlap, the plank with
            // the higher k is painted last and wins.
            const double x = offset + k * 160;
            const Color wood = Color::hex(0x7a5234).mix(Color::hex(0x8a6040), d.next()).darker(d.range(0, 0.08));
            // dy is ignored because the rows already fill the height exactly, 8 x 32 = 256, and
            // the planks stay inside their row; the horizontal seam is what needs copies.
            wrapped(kTile, [&](double dx, double) {
                c.fill(shape::rect(x + dx, y, 160, kPlank), wood);
                c.stroke(shape::line({{x + dx, y + 1}, {x + dx, y + kPlank - 1}}), Color::hex(0x4d311f), 2);
            });
            for (int g = 0; g < 3; ++g) {
                // The grain line starts at most 80 px along and is 60 px long, so it ends by 140
                // and stays on its 160 px plank.
                const double gy = y + d.range(6, kPlank - 6), gx = x + d.range(10, 80);
                wrapped(kTile, [&](double dx, double) {
                    c.stroke(shape::line({{gx + dx, gy}, {gx + dx + 30, gy + 1}, {gx + dx + 60, gy}}),
                             Color::hex(0x5e3d26, 0.35), 1.3);
                });
            }
            wrapped(kTile, [&](double dx, double) {
                c.fill(shape::circle(x + dx + 6, y + 7, 1.6), Color::hex(0x4d311f));
                c.fill(shape::circle(x + dx + 6, y + kPlank - 7, 1.6), Color::hex(0x4d311f));
            });
        }
        // Painted after the planks, so the groove and the light edge below it run unbroken over
        // the joints.
        c.fill(shape::rect(0, y, kTile, 2), Color::hex(0x4d311f));
        c.fill(shape::rect(0, y + 2, kTile, 1.5), Color::hex(0x9a7452, 0.5));
    }
}

void desertGround(Canvas& c) {
    c.fill(shape::rect(0, 0, kTile, kTile), Color::hex(0xcfa96a));
    Dice d(37);
    for (int i = 0; i < 10; ++i) {
        const double x = d.range(0, kTile), y = d.range(0, kTile), r = d.range(24, 50);
        wrapped(kTile, [&](double dx, double dy) {
            c.fill(shape::ellipse(x + dx, y + dy, r, r * 0.6), Color::hex(0xd8b577, 0.5));
        });
    }
    // Wind ripples: gentle waves, lit crest over a shaded trough.
    for (int i = 0; i < 9; ++i) {
        const double x = d.range(0, kTile), y = d.range(0, kTile), w = d.range(50, 90);
        wrapped(kTile, [&](double dx, double dy) {
            // One curve serves crest and trough; off slides it down. The trough goes first, 2 px
            // lower, so the crest covers its upper part.
            auto wave = [&](double off) {
                return shape::line({{x + dx, y + dy + off},
                                    {x + dx + w * 0.3, y + dy - 4 + off},
                                    {x + dx + w * 0.6, y + dy + 1 + off},
                                    {x + dx + w, y + dy - 3 + off}});
            };
            c.stroke(wave(2), Color::hex(0xb8915a, 0.7), 2);
            c.stroke(wave(0), Color::hex(0xe6c88f, 0.8), 1.6);
        });
    }
    for (int i = 0; i < 10; ++i) {
        const double x = d.range(0, kTile), y = d.range(0, kTile), r = d.range(1.5, 3.5);
        wrapped(kTile, [&](double dx, double dy) {
            c.fill(shape::ellipse(x + dx + 0.8, y + dy + 1, r, r * 0.75), Color::hex(0x9c7a4a));
            c.fill(shape::ellipse(x + dx, y + dy, r, r * 0.75), Color::hex(0xb89a6a));
        });
    }
}

void snowGround(Canvas& c) {
    c.fill(shape::rect(0, 0, kTile, kTile), Color::hex(0xd5e0ea));
    Dice d(41);
    for (int i = 0; i < 12; ++i) {
        const double x = d.range(0, kTile), y = d.range(0, kTile), r = d.range(22, 48);
        wrapped(kTile, [&](double dx, double dy) {
            Shape drift = shape::ellipse(x + dx, y + dy, r, r * 0.55);
            c.fill(drift, Color::hex(0xdfe8ef, 0.5));
            // Negative offsets put the crescent on the lower right edge, positive ones on the
            // upper left; several painters below use the pair for shade and light.
            c.crescent(drift, Color::hex(0xc6d2de, 0.3), -2, -3);
        });
    }
    for (int i = 0; i < 24; ++i) {
        const double x = d.range(0, kTile), y = d.range(0, kTile);
        wrapped(kTile, [&](double dx, double dy) { c.fill(shape::circle(x + dx, y + dy, 1.2), Color::hex(0xffffff)); });
    }
    for (int i = 0; i < 6; ++i) {
        const double x = d.range(0, kTile), y = d.range(0, kTile);
        wrapped(kTile, [&](double dx, double dy) {
            c.stroke(shape::line({{x + dx - 5, y + dy + 2}, {x + dx, y + dy}, {x + dx + 5, y + dy + 2}}),
                     Color::hex(0xa9b9c9, 0.8), 1.4);
        });
    }
}

void caveGround(Canvas& c) {
    c.fill(shape::rect(0, 0, kTile, kTile), Color::hex(0x4a4551));
    Dice d(53);
    // Flagstones: a jittered grid of slabs with dark cracks between them.
    constexpr int kSlab = 64;
    for (int gy = 0; gy < kTile / kSlab; ++gy)
        for (int gx = 0; gx < kTile / kSlab; ++gx) {
            // Odd rows move half a slab, so their last slab covers 224 to 288 and its wrapped copy
            // fills 0 to 32. The row count, 4, is even, which keeps the stagger going where two
            // tiles meet vertically.
            const double x = gx * kSlab + (gy % 2) * 32, y = gy * kSlab;
            const Color tone = Color::hex(0x4f4a57).mix(Color::hex(0x45404c), d.next());
            const double j = d.range(-3, 3);
            wrapped(kTile, [&](double dx, double dy) {
                // j moves the slab at most 0.9 px up or down, well inside the 3 px margin, so
                // neighbours do not touch.
                Shape slab = shape::roundedRect(x + dx + 3, y + dy + 3 + j * 0.3, kSlab - 6, kSlab - 6, 10);
                c.fill(slab, tone);
                c.crescent(slab, Color::hex(0x5c5764), 2, 2);
                c.crescent(slab, Color::hex(0x3a3541), -2, -2);
            });
        }
    for (int i = 0; i < 5; ++i) {
        const double x = d.range(0, kTile), y = d.range(0, kTile), r = d.range(10, 20);
        wrapped(kTile, [&](double dx, double dy) {
            c.fill(shape::ellipse(x + dx, y + dy, r, r * 0.6), Color::hex(0x4f5c4a, 0.3));
        });
    }
    for (int i = 0; i < 14; ++i) {
        const double x = d.range(0, kTile), y = d.range(0, kTile), r = d.range(1.5, 3.5);
        wrapped(kTile, [&](double dx, double dy) { c.fill(shape::circle(x + dx, y + dy, r), Color::hex(0x625c6a)); });
    }
}

void factoryGround(Canvas& c) {
    c.fill(shape::rect(0, 0, kTile, kTile), Color::hex(0x666c72));
    Dice d(67);
    constexpr int kPlate = 128;
    for (int gy = 0; gy < 2; ++gy)
        for (int gx = 0; gx < 2; ++gx) {
            const double x = gx * kPlate, y = gy * kPlate;
            // The 2 px inset leaves a 4 px groove between plates and half a groove at the tile's
            // border, so joined tiles show the same groove. The plates therefore need no wrapping.
            Shape plate = shape::rect(x + 2, y + 2, kPlate - 4, kPlate - 4);
            c.fill(plate, Color::hex(0x6b7177).mix(Color::hex(0x61676d), d.next()));
            c.crescent(plate, Color::hex(0x7a8086), 2, 2);
            c.crescent(plate, Color::hex(0x50555a), -2, -2);
            // Diamond tread in faint relief.
            for (int ty = 0; ty < 8; ++ty)
                for (int tx = 0; tx < 8; ++tx) {
                    // The last stud centre is at 12 + 98 + 7 = 117 px, so the tread ends within
                    // the 126 px edge of the plate; odd rows shift by half the 14 px pitch.
                    const double px = x + 12 + tx * 14 + (ty % 2) * 7, py = y + 12 + ty * 14;
                    c.stroke(shape::line({{px - 3, py + 2}, {px + 3, py - 2}}), Color::hex(0x7c8288, 0.6), 1.6);
                }
            for (auto [rx, ry] : {std::pair{8.0, 8.0}, std::pair{kPlate - 8.0, 8.0}, std::pair{8.0, kPlate - 8.0},
                                  std::pair{kPlate - 8.0, kPlate - 8.0}}) {
                c.fill(shape::circle(x + rx + 0.8, y + ry + 1, 3), Color::hex(0x45494e));
                c.fill(shape::circle(x + rx, y + ry, 2.6), Color::hex(0x8c9298));
            }
        }
    for (int i = 0; i < 3; ++i) {
        // Stains land anywhere and can cross the border, unlike the plates, hence the wrapping.
        const double x = d.range(0, kTile), y = d.range(0, kTile), r = d.range(10, 22);
        wrapped(kTile, [&](double dx, double dy) {
            c.fill(shape::ellipse(x + dx, y + dy, r, r * 0.6), Color::hex(0x3a3d42, 0.16));
        });
    }
}

// ---- walls -------------------------------------------------------------------

// Blocks in running bond, each outlined and lit, filling the 128 px tile.
void blockWall(Canvas& c, Color stone, Color mortar, int rows, uint32_t seed, Color top = Color{0, 0, 0, 0}) {
    c.fill(shape::rect(0, 0, kWall, kWall), mortar);
    Dice d(seed);
    const double h = static_cast<double>(kWall) / rows, w = kWall / 2.0;
    for (int r = 0; r < rows; ++r)
        for (int k = -1; k < 2; ++k) {
            // Odd rows shift by 32 px, which is why k starts at -1: their blocks begin at -32, 32
            // and 96, and the canvas cuts the outer two in half.
            const double x = k * w + (r % 2) * w / 2, y = r * h;
            const Color tone = stone.mix(stone.darker(0.2), d.next() * 0.6);
            Shape b = shape::roundedRect(x + 2.5, y + 2.5, w - 5, h - 5, 4);
            c.fill(b, tone);
            c.crescent(b, tone.lighter(0.3), 2.5, 3);
            c.crescent(b, tone.darker(0.3), -2.5, -3);
            // A top colour with alpha 0, the default, turns the coloured caps off. That test comes
            // before the draw, so walls without caps use up fewer random numbers, and supplying a
            // top changes the block tones too.
            if (top.a > 0 && d.next() < 0.5)
                c.fill(shape::ellipse(x + d.range(10, w - 10), y + 4, d.range(8, 14), 4), top);
        }
}

void bookshelfWall(Canvas& c) {
    const Color frame = Color::hex(0x5a3520);
    c.fill(shape::rect(0, 0, kWall, kWall), frame);
    Dice d(71);
    const Color spines[] = {Color::hex(0x9b2f2f), Color::hex(0x2f5f9b), Color::hex(0x3f7f3a),
                            Color::hex(0xb08a2a), Color::hex(0x6a3f8a), Color::hex(0x2f7f7a)};
    for (int shelf = 0; shelf < 2; ++shelf) {
        const double y0 = shelf * 64.0;
        c.fill(shape::rect(0, y0 + 6, kWall, 52), Color::hex(0x2a180e));
        double x = 0;
        while (x < kWall - 4) {
            // The last book is cut to the space left: at x = 120 a drawn width of 12 becomes 8.
            // The loop stops with 4 px or less to go, which avoids slivers and keeps w - 1
            // positive.
            const double w = std::min(d.range(8, 15), kWall - x);
            const double h = d.range(38, 50);
            // next is below 1, so the index runs from 0 to 5; the 6 must match the number of
            // spines.
            const Color s = spines[static_cast<int>(d.next() * 6)];
            Shape book = shape::rect(x + 0.5, y0 + 58 - h, w - 1, h);
            c.fill(book, s);
            c.crescent(book, s.lighter(0.3), 1.5, 0);
            c.fill(shape::rect(x + 0.5, y0 + 58 - h + 6, w - 1, 2.5), palette::gold.withAlpha(0.8));
            c.stroke(shape::line({{x, y0 + 58 - h}, {x, y0 + 58}}), palette::ink, 1.2);
            x += w;
        }
        // The board starts at y0 + 56 and is painted after the books, hiding their lowest 2 px so
        // they appear to rest on it.
        Shape board = shape::rect(0, y0 + 56, kWall, 8);
        c.fill(board, frame.lighter(0.15));
        c.fill(shape::rect(0, y0 + 56, kWall, 2), frame.lighter(0.35));
        c.fill(shape::rect(0, y0 + 62, kWall, 2), palette::ink);
        c.fill(shape::rect(0, y0, kWall, 6), frame);
        c.fill(shape::rect(0, y0 + 5, kWall, 1.5), palette::ink.withAlpha(0.7));
    }
}

void iceWall(Canvas& c) {
    blockWall(c, Color::hex(0x9fd0e6), Color::hex(0x5f8fab), 3, 83);
    // A second generator keeps the glints where they are when the number of draws in blockWall
    // changes.
    Dice d(84);
    for (int i = 0; i < 8; ++i) {
        const double x = d.range(6, kWall - 6), y = d.range(6, kWall - 6);
        c.stroke(shape::line({{x, y}, {x + 6, y - 8}}), palette::white.withAlpha(0.7), 2);
    }
}

void rockWall(Canvas& c) {
    c.fill(shape::rect(0, 0, kWall, kWall), Color::hex(0x2a2630));
    Dice d(97);
    for (int i = 0; i < 18; ++i) {
        const double x = d.range(0, kWall), y = d.range(0, kWall), r = d.range(16, 28);
        const Color tone = Color::hex(0x5a5462).mix(Color::hex(0x48424f), d.next());
        // Wrapping uses kWall here, since the picture is 128 px; passing kTile would put the
        // copies out of reach of the opposite edge.
        wrapped(kWall, [&](double dx, double dy) {
            Shape lump = shape::ellipse(x + dx, y + dy, r, r * 0.8);
            c.outline(lump, Color::hex(0x1e1a22), 2);
            c.fill(lump, tone);
            c.crescent(lump, tone.lighter(0.25), 3, 4);
            c.crescent(lump, tone.darker(0.3), -3, -4);
        });
    }
}

void steelWall(Canvas& c) {
    const Color steel = Color::hex(0x4f5a66);
    c.fill(shape::rect(0, 0, kWall, kWall), steel);
    for (int k = 0; k < 2; ++k) {
        // Panels cover 3 to 61 and 67 to 125, so the 6 px gap between them also appears where two
        // tiles meet, 3 px from either side.
        Shape panel = shape::rect(k * 64 + 3, 3, 58, kWall - 6);
        c.fill(panel, steel.lighter(0.06));
        c.crescent(panel, steel.lighter(0.3), 2.5, 2.5);
        c.crescent(panel, steel.darker(0.35), -2.5, -2.5);
        for (double y : {12.0, kWall - 12.0})
            for (double x : {k * 64 + 12.0, k * 64 + 52.0}) {
                c.fill(shape::circle(x + 0.8, y + 1, 3.2), steel.darker(0.5));
                c.fill(shape::circle(x, y, 2.8), steel.lighter(0.4));
            }
    }
    // A hazard band across the middle, clipped to the tile so it repeats.
    c.clipped(shape::rect(0, 50, kWall, 28), [&] {
        c.fill(shape::rect(0, 50, kWall, 28), palette::gold);
        // Stripes repeat every 32 px, a quarter of the tile, so they line up at the border. They
        // start left of it because the tops lean 28 px to the right: the stripe at -32 has its top
        // from -4 to 12 and so shows inside the tile.
        for (int i = -2; i < 8; ++i) {
            const double x = i * 32;
            c.fill(shape::polygon({{x, 78}, {x + 16, 78}, {x + 44, 50}, {x + 28, 50}}), palette::ink);
        }
    });
    // These bars overlap the band by 1 px at top and bottom and so cover its clipped edges.
    c.fill(shape::rect(0, 48, kWall, 3), palette::ink);
    c.fill(shape::rect(0, 77, kWall, 3), palette::ink);
}

// ---- obstacles -------------------------------------------------------------

void boulder(Canvas& c, double cx, double base, double r, Color stone, Color moss) {
    Shape rock = shape::blob({{cx - r, base - 2},
                              {cx - r * 0.9, base - r * 0.8},
                              {cx - r * 0.3, base - r * 1.3},
                              {cx + r * 0.5, base - r * 1.2},
                              {cx + r, base - r * 0.5},
                              {cx + r * 0.9, base - 2}});
    c.draw(rock, propLook(stone));
    c.stroke(
        shape::line({{cx - r * 0.1, base - r * 1.1}, {cx + r * 0.1, base - r * 0.6}, {cx + r * 0.4, base - r * 0.5}}),
        stone.darker(0.4), 2);
    // Alpha 0 means no moss. The ellipse is centred near the rock's top, and the clip cuts off
    // what sticks out so it follows the outline.
    if (moss.a > 0)
        c.clipped(rock, [&] { c.fill(shape::ellipse(cx - r * 0.3, base - r * 1.25, r * 0.7, r * 0.3), moss); });
}

void crate(Canvas& c, double cx, double base, double s, Color wood, Color band) {
    Shape box = shape::roundedRect(cx - s / 2, base - s, s, s, 4);
    c.draw(box, propLook(wood));
    c.clipped(box, [&] {
        // The narrow light stroke over the wide dark one leaves 1.5 px of dark edge on both sides;
        // the clip trims the stroke ends at the crate's corners.
        c.stroke(shape::line({{cx - s / 2, base - s}, {cx + s / 2, base}}), wood.darker(0.35), 5);
        c.stroke(shape::line({{cx - s / 2, base - s}, {cx + s / 2, base}}), wood.lighter(0.1), 2);
    });
    c.stroke(shape::roundedRect(cx - s / 2 + 4, base - s + 4, s - 8, s - 8, 2), band, 3);
}

void cactus(Canvas& c) {
    const Color green = Color::hex(0x4f9a4a);
    // The limbs are joined before drawing so the outline goes round the whole plant instead of
    // crossing where the arms meet the trunk.
    Shape body = shape::capsule({48, 112}, {48, 30}, 26) + shape::capsule({48, 74}, {26, 74}, 14) +
                 shape::capsule({26, 76}, {26, 52}, 14) + shape::capsule({48, 64}, {70, 64}, 14) +
                 shape::capsule({70, 66}, {70, 44}, 14);
    c.draw(body, propLook(green));
    for (double x : {42.0, 54.0}) c.stroke(shape::line({{x, 34}, {x, 112}}), green.darker(0.3), 1.6);
    c.draw(shape::circle(48, 26, 6), propLook(Color::hex(0xff6a9a), 2.5));
}

void pine(Canvas& c) {
    c.draw(shape::roundedRect(42, 96, 12, 22, 3), propLook(Color::hex(0x6a4a30)));
    // Tiers run from top to bottom, centred on y 30, 54 and 78; a lower one is painted over the
    // foot of the one above, and the last hides the trunk's top.
    for (int i = 0; i < 3; ++i) {
        const double y = 30 + i * 24, w = 26 + i * 10;
        Shape tier = shape::roundedPolygon({{48, y - 26}, {48 + w, y + 26}, {48 - w, y + 26}}, 6);
        c.draw(tier, propLook(Color::hex(0x2f6a58)));
        c.clipped(tier, [&] {
            c.fill(shape::blob({{48 - w, y + 4},
                                {48, y - 30},
                                {48 + w, y + 4},
                                {48 + w * 0.4, y + 10},
                                {48, y + 2},
                                {48 - w * 0.5, y + 12}}),
                   Color::hex(0xeef4f8));
        });
    }
}

void snowman(Canvas& c) {
    const Color snow = Color::hex(0xf2f6fa);
    c.draw(shape::circle(48, 92, 26), propLook(snow));
    c.draw(shape::circle(48, 52, 19), propLook(snow));
    c.fill(shape::circle(41, 48, 2.6), palette::ink);
    c.fill(shape::circle(53, 48, 2.6), palette::ink);
    c.draw(shape::polygon({{46, 54}, {46, 58}, {30, 57}}), propLook(palette::ember, 2));
    // The red band comes after both balls and covers 64 to 72, where head and body overlap between
    // 66 and 71.
    c.draw(shape::roundedRect(28, 64, 40, 8, 4), propLook(palette::healthRed, 2.5));
    for (double y : {84.0, 98.0}) c.fill(shape::circle(48, y, 2.6), palette::ink);
}

void iceCrystal(Canvas& c, Color tint) {
    // The tallest shard is last so it stands in front. lean moves the tip by half its value: -12
    // puts it 6 px to the left.
    for (auto [x, h, lean] :
         {std::tuple{34.0, 62.0, -12.0}, std::tuple{62.0, 54.0, 14.0}, std::tuple{48.0, 86.0, 0.0}}) {
        Shape shard = shape::polygon(
            {{x - 10, 112}, {x - 9, 112 - h * 0.7}, {x + lean * 0.5, 112 - h}, {x + 9, 112 - h * 0.7}, {x + 10, 112}});
        c.draw(shard, propLook(tint));
        // Copied by name: Clang 14's lambdas cannot capture structured bindings.
        const Shape light = shape::rect(x - 10, 112 - h, 7, h);
        c.clipped(shard, [&] { c.fill(light, tint.lighter(0.45)); });
    }
}

void stalagmite(Canvas& c) {
    const Color stone = Color::hex(0x7a7282);
    Shape spire = shape::blob({{22, 112}, {34, 70}, {44, 22}, {52, 20}, {60, 66}, {74, 112}}, 0.6);
    c.draw(spire, propLook(stone));
    // The marks widen as the spire does: 16 px at y = 50, 25.6 at 74 and 34.4 at 96.
    for (double y : {50.0, 74.0, 96.0})
        c.stroke(shape::line({{40 - (y - 50) * 0.2, y}, {56 + (y - 50) * 0.2, y + 3}}), stone.darker(0.3), 2);
}

void barrel(Canvas& c) {
    const Color metal = Color::hex(0x2f6f9a);
    Shape body = shape::roundedRect(22, 34, 52, 78, 12);
    c.draw(body, propLook(metal));
    for (double y : {50.0, 94.0}) c.fill(shape::rect(22, y, 52, 5), metal.darker(0.35));
    c.draw(shape::ellipse(48, 36, 24, 6), propLook(metal.lighter(0.1), 3));
    c.draw(shape::circle(48, 72, 10), propLook(palette::gold, 2.5));
    c.fill(shape::polygon({{48, 65}, {54, 76}, {42, 76}}), palette::ink);
}

void pipeValve(Canvas& c) {
    const Color pipe = Color::hex(0x8a8f95);
    c.draw(shape::roundedRect(18, 70, 60, 42, 6), propLook(Color::hex(0x5b6068)));
    c.draw(shape::capsule({48, 72}, {48, 30}, 16), propLook(pipe));
    c.draw(shape::circle(48, 30, 18), propLook(palette::healthRed));
    c.fill(shape::circle(48, 30, 6), palette::ink);
    // Spokes at 0, 90, 180 and 270 degrees; a length of 14 px keeps them inside the 18 px wheel.
    for (double a = 0; a < 360; a += 90) {
        const double rad = a * 3.14159265358979 / 180;
        c.stroke(shape::line({{48, 30}, {48 + 14 * std::cos(rad), 30 + 14 * std::sin(rad)}}), palette::ink, 3);
    }
    c.fill(shape::rect(22, 84, 52, 6), palette::gold);
}

void bookStack(Canvas& c) {
    const Color covers[] = {Color::hex(0x9b2f2f), Color::hex(0x2f5f9b), Color::hex(0x3f7f3a), Color::hex(0xb08a2a)};
    for (int i = 0; i < 4; ++i) {
        const double y = 112 - (i + 1) * 17, x = 18 + (i % 2) * 6 - (i == 3 ? 4 : 0);
        Shape book = shape::roundedRect(x, y, 60, 17, 3);
        c.draw(book, propLook(covers[i]));
        c.fill(shape::rect(x + 56, y + 3, 3, 11), palette::cream);
        c.fill(shape::rect(x + 8, y + 6, 20, 3), palette::gold);
    }
}

void globe(Canvas& c) {
    c.draw(shape::roundedRect(34, 104, 28, 8, 3), propLook(Color::hex(0x6a4a30)));
    // Dark line first, narrower gold on top: 1.75 px of ink stays visible on both sides as an
    // outline.
    c.stroke(shape::line({{48, 104}, {48, 86}}), palette::ink, 7);
    c.stroke(shape::line({{48, 104}, {48, 86}}), palette::goldDeep, 3.5);
    Shape ball = shape::circle(48, 56, 30);
    c.draw(ball, propLook(Color::hex(0x3b86c4)));
    c.clipped(ball, [&] {
        c.fill(shape::blob({{30, 40}, {44, 34}, {52, 46}, {42, 60}, {30, 56}}), Color::hex(0x6fb04a));
        c.fill(shape::blob({{56, 60}, {70, 56}, {74, 72}, {60, 80}}), Color::hex(0x6fb04a));
    });
    c.stroke(shape::line({{20, 56}, {48, 24}, {76, 56}}), palette::goldDeep, 3);
}

void bones(Canvas& c) {
    const Color bone = Color::hex(0xeee2c6);
    for (auto [a, b] : {std::pair{Point{20, 106}, Point{72, 96}}, std::pair{Point{26, 92}, Point{66, 110}}}) {
        // Two circles, 4 px above and below the shaft's end, make the knuckles; joining them first
        // gives the bone one outline.
        Shape s = shape::capsule(a, b, 8) + shape::circle(a.x, a.y - 4, 5) + shape::circle(a.x, a.y + 4, 5) +
                  shape::circle(b.x, b.y - 4, 5) + shape::circle(b.x, b.y + 4, 5);
        c.draw(s, propLook(bone));
    }
    Shape skull = shape::circle(48, 76, 20) + shape::roundedRect(36, 84, 24, 14, 5);
    c.draw(skull, propLook(bone));
    c.fill(shape::ellipse(41, 76, 5, 6), palette::ink);
    c.fill(shape::ellipse(55, 76, 5, 6), palette::ink);
}

void stump(Canvas& c) {
    const Color bark = Color::hex(0x7a5232);
    Shape trunk = shape::roundedPolygon({{22, 112}, {28, 60}, {68, 60}, {74, 112}, {60, 106}, {48, 112}, {36, 106}}, 5);
    c.draw(trunk, propLook(bark));
    c.draw(shape::ellipse(48, 60, 20, 7), propLook(Color::hex(0xd9b07a), 3));
    // Squashing by 0.35 matches the cut surface, whose radii are 20 and 7, and passing its centre
    // keeps the ring in place.
    c.stroke(shape::circle(48, 60, 9).scaled(1, 0.35, 48, 60), Color::hex(0xa07a4a), 1.6);
    c.draw(shape::ellipse(34, 84, 8, 5), propLook(Color::hex(0x4f8a3a), 2.5));
}

void bush(Canvas& c) {
    const Color leaf = Color::hex(0x3f7a3a);
    Shape clump = shape::circle(30, 84, 22) + shape::circle(64, 82, 24) + shape::circle(46, 62, 26) +
                  shape::roundedRect(14, 84, 70, 28, 12);
    c.draw(clump, propLook(leaf));
    // The leaves and the dark strip at the foot are cut to the bush; the berries are drawn
    // afterwards, outside the clip, so their outlines stay complete.
    c.clipped(clump, [&] {
        for (auto [x, y] : {std::pair{36.0, 56.0}, std::pair{58.0, 70.0}, std::pair{26.0, 82.0}})
            c.fill(shape::ellipse(x, y, 9, 5).rotated(-30, x, y), leaf.lighter(0.25));
        c.fill(shape::rect(10, 100, 80, 14), leaf.darker(0.3));
    });
    for (auto [x, y] : {std::pair{40.0, 74.0}, std::pair{62.0, 92.0}, std::pair{28.0, 96.0}, std::pair{70.0, 66.0}})
        c.draw(shape::circle(x, y, 4), propLook(palette::healthRed, 2));
}

using Painter = std::function<void(Canvas&)>;

// look is the name suffix shared by the sprites of one map look. The array size of 3 is repeated
// in the obstacle loops of drawGrounds, so they must change together.
struct LookArt {
    const char* look;
    std::function<void(Canvas&)> ground, wall;
    Painter obstacles[3];
};

void drawGrounds(SpriteBook& book) {
    // Alpha 0 makes boulder skip its moss, as the desert rock wants.
    const Color none{0, 0, 0, 0};
    const LookArt looks[] = {
        {"grassland",
         grassGround,
         [](Canvas& c) { blockWall(c, Color::hex(0x7d8077), Color::hex(0x3a3d33), 4, 5, Color::hex(0x5f8a3a)); },
         {[](Canvas& c) { boulder(c, 48, 112, 36, Color::hex(0x8a8d84), Color::hex(0x5f8a3a)); }, stump, bush}},
        {"library",
         libraryGround,
         bookshelfWall,
         {bookStack, globe, [](Canvas& c) { crate(c, 48, 112, 64, Color::hex(0x8a5a34), Color::hex(0x4e3020)); }}},
        {"desert",
         desertGround,
         [](Canvas& c) { blockWall(c, Color::hex(0xc98e52), Color::hex(0x7a5430), 4, 7); },
         {cactus, [none](Canvas& c) { boulder(c, 48, 112, 36, Color::hex(0xb07a4a), none); }, bones}},
        {"snow", snowGround, iceWall, {pine, [](Canvas& c) { iceCrystal(c, Color::hex(0x8fd8f0)); }, snowman}},
        {"cave",
         caveGround,
         rockWall,
         {stalagmite, [](Canvas& c) { iceCrystal(c, Color::hex(0xc27ae8)); },
          [](Canvas& c) { boulder(c, 48, 112, 36, Color::hex(0x6a6472), Color::hex(0x4f6a48)); }}},
        {"factory",
         factoryGround,
         steelWall,
         {barrel, [](Canvas& c) { crate(c, 48, 112, 66, Color::hex(0x9a8a5a), Color::hex(0x4f5a66)); }, pipeValve}},
    };
    for (const LookArt& l : looks) {
        const std::string look = l.look;
        book.add(worldSprite("ground_" + look, kTile, kTile, kTile / 2.0, kTile / 2.0), l.ground);
        book.add(worldSprite("wall_" + look, kWall, kWall, kWall / 2.0, kWall / 2.0), l.wall);
        for (int i = 0; i < 3; ++i) {
            // Props stand on y = 112, the line the painters build up from, which leaves 8 px of
            // canvas below it. Moving one without the other would make obstacles float or sink.
            // Sprite names count from 1, the array from 0.
            SpriteInfo info = worldSprite("obstacle_" + look + "_" + std::to_string(i + 1), 96, 120, 48, 112);
            info.trim = true;
            book.add(info, l.obstacles[i]);
        }
    }
    // Each ground tiled 3 x 2 (seams would show as lines), a wall strip and the obstacles.
    Preview tiled{"grounds tiled, walls and obstacles (x0.7)", 1150, 820, Color::hex(0x202020), {}};
    const double s = 0.7, t = kTile * s;
    for (size_t k = 0; k < std::size(looks); ++k) {
        const std::string look = looks[k].look;
        // k / 3 is integer division: looks 0 to 2 land in the upper row, 3 to 5 in the lower one
        // at 410.
        const double x0 = 10 + (k % 3) * (2 * t + 20), y0 = (k / 3) * 410.0;
        // The loops lay 2 x 2 copies. Item positions name the pivot, which is the centre here,
        // hence the added half tile.
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 2; ++x)
                tiled.items.push_back({"ground_" + look, x0 + t / 2 + x * t, y0 + 30 + t / 2 + y * t, s});
        // Four walls span 4 * 89.6 = 358.4 px, the width of two grounds. Items are painted in list
        // order, so the strip covers the top of the grounds.
        for (int x = 0; x < 4; ++x)
            tiled.items.push_back({"wall_" + look, x0 + kWall * s / 2 + x * kWall * s, y0 + 30 + kWall * s / 2, s});
        for (int i = 0; i < 3; ++i)
            tiled.items.push_back(
                {"obstacle_" + look + "_" + std::to_string(i + 1), x0 + 60 + i * 110, y0 + 390, s * 1.2});
    }
    // The names built above must match those given to book.add, because drawPreview throws on a
    // sprite it cannot find.
    book.addPreview(std::move(tiled));
}

// The constructor runs during static initialisation and just stores the name and function; the
// name also sets the family's place in the sorted order.
const RegisterFamily registered("ground", &drawGrounds);

} // namespace
} // namespace artcook

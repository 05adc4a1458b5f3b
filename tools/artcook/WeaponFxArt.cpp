// Weapon effects: the knife's "daoguang" slash (and the evolved knife's red
// and gold one), the coil's electric field, lightning bolts (drawn along a
// line from the sky) and their ground flash, the grenade's "baozha1" blast
// frames and the intercom's burning zone "huo". Areas are mostly see-through
// - rings, sparks and soft fills - so monsters and gems inside stay
// readable; tiers (levels 1-3, 4-7, 8) grow hotter and denser.

#include "ArtStyle.h"
#include "Trinkets.h"

#include <cmath>
#include <numbers>
#include <string>

namespace artcook {
namespace {

constexpr double kPi = std::numbers::pi;

std::string numbered(const char* stem, int n) { return std::string(stem) + "_" + std::to_string(n); }

// A crescent sweep, fat in the middle and thin at the tips, opening downwards.
Shape crescent(double cx, double cy, double rx, double ry, double thickness) {
    std::vector<Point> pts;
    const int n = 24;
    for (int i = 0; i <= n; ++i) {
        double a = kPi * (0.08 + 0.84 * i / n);
        pts.push_back({cx - std::cos(a) * rx, cy - std::sin(a) * ry});
    }
    for (int i = n; i >= 0; --i) {
        double a = kPi * (0.08 + 0.84 * i / n);
        double th = thickness * std::sin(a);
        pts.push_back({cx - std::cos(a) * (rx - th * 0.3), cy - std::sin(a) * (ry - th)});
    }
    return shape::polygon(pts);
}

void drawSlash(Canvas& c, Color edge, Color core, Color glow) {
    double w = c.width(), h = c.height();
    Shape outer = crescent(w / 2, h * 0.92, w * 0.46, h * 0.82, h * 0.34);
    Shape inner = crescent(w / 2, h * 0.92, w * 0.42, h * 0.76, h * 0.16);
    c.glow(outer, glow.withAlpha(0.55), 6, 1);
    c.fill(outer, edge.withAlpha(0.85));
    c.fill(inner, core);
    // Speed lines inside the sweep.
    for (int i = 0; i < 3; ++i) {
        double y = h * (0.5 + i * 0.12);
        c.stroke(shape::line({{w * (0.22 + i * 0.05), y}, {w * (0.5 - i * 0.02), y - h * 0.05}}), edge.withAlpha(0.4),
                 2);
    }
}

// An electric ring: a faint fill, a bright jagged rim and sparks.
void drawCoilField(Canvas& c, int tier) {
    double s = c.width(), cx = s / 2, cy = s / 2, r = s * 0.46;
    Color tint = tier == 1 ? palette::expCyan : (tier == 2 ? Color::hex(0xb98cff) : palette::flame);
    // Clear in the middle, a thin haze towards the rim: monsters inside stay readable.
    c.fillRadial(shape::circle(cx, cy, r), cx, cy, r, tint.withAlpha(0.0), tint.withAlpha(0.10 + tier * 0.03));
    c.stroke(shape::circle(cx, cy, r), tint.withAlpha(0.55), 2);
    // A jagged electric rim, denser with tier.
    const int n = 36 + tier * 12;
    std::vector<Point> zig;
    for (int i = 0; i <= n; ++i) {
        double a = 2 * kPi * i / n;
        double rr = r + ((i % 2) ? 4.0 : -4.0) * (1 + (i * 7 % 3) * 0.5);
        zig.push_back({cx + std::cos(a) * rr, cy + std::sin(a) * rr});
    }
    c.glow(shape::line(zig), tint.withAlpha(0.5), 3);
    c.stroke(shape::line(zig), palette::white.withAlpha(0.8), 1.5);
    // Sparks reaching inwards.
    for (int i = 0; i < 4 + tier * 2; ++i) {
        double a = 2 * kPi * (i + 0.3) / (4 + tier * 2);
        double r0 = r - 2, r1 = r * (0.72 - (i % 2) * 0.08);
        Point p0{cx + std::cos(a) * r0, cy + std::sin(a) * r0};
        Point pm{cx + std::cos(a + 0.06) * (r0 + r1) / 2, cy + std::sin(a + 0.06) * (r0 + r1) / 2};
        Point p1{cx + std::cos(a - 0.03) * r1, cy + std::sin(a - 0.03) * r1};
        c.stroke(shape::line({p0, pm, p1}), tint.withAlpha(0.8), 2);
    }
}

// A bolt along +x (the line renderer stretches it from the sky to the ground).
void drawBolt(Canvas& c, int tier) {
    double w = c.width(), h = c.height(), cy = h / 2;
    Color tint = tier == 1 ? palette::expCyan : (tier == 2 ? Color::hex(0xc7a4ff) : palette::flame);
    // Irregular kinks (a fixed sequence, so every cook draws the same bolt).
    const double kinks[] = {0.0, 0.28, -0.1, 0.35, -0.3, 0.05, -0.38, 0.2, -0.15, 0.32, -0.26, 0.12, -0.34, 0.0};
    std::vector<Point> zig;
    const int n = 13;
    for (int i = 0; i <= n; ++i) {
        double x = w * (i + ((i * 7) % 5) * 0.12 - 0.24 * (i > 0 && i < n)) / n;
        zig.push_back({x, cy + kinks[i] * h * 0.9});
    }
    c.glow(shape::line(zig), tint.withAlpha(0.7), 4, 2);
    c.stroke(shape::line(zig), tint, 3 + tier);
    c.stroke(shape::line(zig), palette::white, 1.5 + tier * 0.5);
}

// The flash where a bolt lands.
void drawBoltHit(Canvas& c, int tier) {
    double s = c.width(), cx = s / 2, cy = s / 2;
    Color tint = tier == 1 ? palette::expCyan : (tier == 2 ? Color::hex(0xc7a4ff) : palette::flame);
    c.fillRadial(shape::circle(cx, cy, s * 0.45), cx, cy, s * 0.45, palette::white.withAlpha(0.7), tint.withAlpha(0));
    c.stroke(shape::star(cx, cy, s * 0.42, s * 0.12, 6 + tier * 2, -90), tint.withAlpha(0.6), 2);
}

// Blast frame k of 5: flash, fireball, ring, thinning ring, smoke.
void drawBlast(Canvas& c, int k) {
    double s = c.width(), cx = s / 2, cy = s / 2, R = s * 0.47;
    double grow[] = {0.35, 0.65, 0.9, 1.0, 1.0};
    double r = R * grow[k - 1];
    if (k <= 2) {
        c.fillRadial(shape::circle(cx, cy, r), cx, cy, r, palette::white.withAlpha(0.95),
                     palette::ember.withAlpha(0.35));
        Shape ball = shape::star(cx, cy, r, r * 0.72, 11, -90 + k * 9, r * 0.1);
        c.fill(ball, palette::flame.withAlpha(0.55));
    } else {
        // The shock ring: clear inside, a bright rim, smoke puffs on it.
        double fade = k == 3 ? 0.9 : (k == 4 ? 0.55 : 0.25);
        c.fillRadial(shape::circle(cx, cy, r), cx, cy, r, palette::ember.withAlpha(0.0),
                     palette::ember.withAlpha(0.22 * fade));
        c.glow(shape::circle(cx, cy, r - 6), palette::flame.withAlpha(0.6 * fade), 6);
        c.stroke(shape::circle(cx, cy, r - 6), palette::flame.withAlpha(fade), 12 - 2 * k);
        for (int i = 0; i < 10; ++i) {
            double a = 2 * kPi * (i + k * 0.3) / 10;
            double pr = r * (0.86 + 0.06 * (i % 2));
            c.fill(shape::circle(cx + std::cos(a) * pr, cy + std::sin(a) * pr, s * 0.035 * (7 - k) / 3),
                   palette::greyLight.withAlpha(0.45 * fade));
        }
    }
}

// Burning zone frame k of 3: a warm translucent patch with licking flames.
void drawHuo(Canvas& c, int k) {
    double w = c.width(), h = c.height(), cx = w / 2, cy = h * 0.6;
    c.fillRadial(shape::ellipse(cx, cy, w * 0.46, h * 0.3), cx, cy, w * 0.46, palette::ember.withAlpha(0.32),
                 palette::emberDeep.withAlpha(0.05));
    c.stroke(shape::ellipse(cx, cy, w * 0.44, h * 0.28), palette::emberLight.withAlpha(0.45), 2);
    const double xs[] = {-0.3, -0.12, 0.06, 0.24, -0.2, 0.14};
    const double ys[] = {0.05, -0.06, 0.04, -0.02, 0.16, 0.15};
    for (int i = 0; i < 6; ++i) {
        double fh = h * (0.26 + 0.08 * ((i + k) % 3));
        double fx = cx + xs[i] * w, fy = cy + ys[i] * h - fh * 0.3;
        Shape f = flameShape(fx, fy, fh);
        c.fill(f, palette::ember.withAlpha(0.6));
        c.fill(flameShape(fx, fy + fh * 0.12, fh * 0.55), palette::flame.withAlpha(0.75));
    }
}

void drawWeaponFx(SpriteBook& book) {
    // The slash is 1.5 x 0.75 units at range 1; its renderer whitens with level.
    book.add(worldSprite("weapon_slash", 192, 96, 96, 60),
             [](Canvas& c) { drawSlash(c, Color::hex(0xbfe3ff), palette::white, palette::expCyan); });
    book.add(worldSprite("weapon_slash_super", 192, 96, 96, 60),
             [](Canvas& c) { drawSlash(c, palette::healthRed, palette::goldLight, palette::gold); });
    for (int t = 1; t <= 3; ++t) {
        // 1.6 units across at range 1: the trigger is a circle of radius 0.8.
        book.add(worldSprite(numbered("weapon_coil", t), 208, 208, 104, 104), [t](Canvas& c) { drawCoilField(c, t); });
        book.add(worldSprite(numbered("weapon_bolt", t), 256, 40, 0, 20), [t](Canvas& c) { drawBolt(c, t); });
        book.add(worldSprite(numbered("weapon_bolt_hit", t), 96, 96, 48, 48), [t](Canvas& c) { drawBoltHit(c, t); });
    }
    // 2 units across: the blast's hit radius is 1 unit at range 1.
    for (int k = 1; k <= 5; ++k)
        book.add(worldSprite(numbered("weapon_blast", k), 256, 256, 128, 128), [k](Canvas& c) { drawBlast(c, k); });
    // 1.5 x 1 units at range 1.
    for (int k = 1; k <= 3; ++k)
        book.add(worldSprite(numbered("weapon_huo", k), 192, 128, 96, 77), [k](Canvas& c) { drawHuo(c, k); });
}

const RegisterFamily registered("weapon_fx", &drawWeaponFx);

} // namespace
} // namespace artcook

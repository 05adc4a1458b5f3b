// Weapon bodies that fly or circle: AK-47 tracers, pistol slugs, rockets,
// grenades, the dropped intercoms, the magnetic orbiters and the trail
// puffs. Each comes in three tiers, chosen by the weapon's level (1-3, 4-7,
// 8): a higher tier is larger, hotter in colour and carries a stronger
// glow, so a level-8 weapon reads as stronger at a glance. Bullet art points
// along -x (the game turns it by the flight angle plus 180 degrees).
// Pictures stay partly see-through at their edges so a crowd stays
// readable; the small shots have a white-hot core so they still show in it.

#include "ArtStyle.h"
#include "Trinkets.h"

#include <cmath>
#include <string>

namespace artcook {
namespace {

struct Tier {
    int n;       // 1..3
    double size; // scale of the body
    Color hot;   // the tier's accent (core, flame, glow)
    double glow; // alpha of the halo; 0 for none
};

constexpr Tier kTiers[] = {
    {1, 1.00, Color::hex(0xffd66b), 0.00},
    {2, 1.15, Color::hex(0xff9a3c), 0.45},
    {3, 1.30, Color::hex(0xfff3c4), 0.75},
};

std::string tiered(const char* stem, const Tier& t) { return std::string(stem) + "_" + std::to_string(t.n); }

// How much of its canvas a tier's shot fills. The small shots stay large
// enough at every tier to read on a phone in a crowd: a level-1 tracer's
// core is still 5 screen pixels thick at 360x640.
double shotScale(const Tier& t) { return 0.85 + 0.075 * (t.n - 1); }

// A tracer: a white-hot head with a dark rim (it reads on grass and on
// snow alike) inside the tier's glow, and a streak fading towards +x. The
// head sits on the pivot, inside the hit box (0.32 x 0.12 units).
void drawTracer(Canvas& c, const Tier& t, double w, double h, double pivotX) {
    const double k = shotScale(t), cy = h / 2;
    const double thick = 12 * k, headLen = 28 * k;
    const double x0 = pivotX - headLen * 0.45, x1 = x0 + headLen;
    Shape streak = shape::polygon({{x0 + thick * 0.6, cy - thick * 0.42},
                                   {w - 2, cy - thick * 0.1},
                                   {w - 2, cy + thick * 0.1},
                                   {x0 + thick * 0.6, cy + thick * 0.42}});
    c.glow(shape::capsule({x0, cy}, {x1, cy}, thick), t.hot.withAlpha(0.65 + t.glow * 0.35), 4 + 2 * k, 2);
    c.fillRadial(streak, x1, cy, w - x1, t.hot.withAlpha(0.9), t.hot.withAlpha(0.0));
    Shape head = shape::capsule({x0, cy}, {x1, cy}, thick);
    c.outline(head, palette::ink.withAlpha(0.7), 1.5);
    c.fillRadial(head, x0 + thick * 0.6, cy, headLen, palette::white, t.hot);
    c.fill(shape::capsule({x0 + thick * 0.3, cy}, {x1 - thick * 0.6, cy}, thick * 0.45), palette::white);
}

// A round pistol slug: a white-hot core, a rim of the tier's colour and a
// dark edge, inside the tier's glow. The core fills the hit box (0.18 units).
void drawSlug(Canvas& c, const Tier& t, double s) {
    const double k = shotScale(t), cx = s / 2, cy = s / 2, r = 10 * k;
    c.glow(shape::circle(cx, cy, r), t.hot.withAlpha(0.55 + t.glow * 0.4), 4 + 2 * k, 2);
    Shape slug = shape::circle(cx, cy, r);
    c.outline(slug, palette::ink.withAlpha(0.75), 1.5);
    c.fillRadial(slug, cx - r * 0.2, cy - r * 0.2, r * 1.1, palette::white, t.hot);
    c.fill(shape::circle(cx - r * 0.1, cy - r * 0.1, r * 0.55), palette::white);
}

// A rocket pointing along -x: nose cone, body, fins and a flame at +x.
void drawRocket(Canvas& c, const Tier& t, double w, double h) {
    double cy = h / 2, k = t.size / 1.3;
    double bodyL = w * 0.50 * k, bodyH = h * 0.34 * k, x0 = w * 0.12;
    // Flame first, behind the body.
    double fx = x0 + bodyL + bodyH * 0.6;
    Shape flame = shape::blob({{fx - 4, cy - bodyH * 0.45},
                               {fx + w * 0.16 * k, cy - bodyH * 0.2},
                               {fx + w * 0.28 * k, cy},
                               {fx + w * 0.16 * k, cy + bodyH * 0.2},
                               {fx - 4, cy + bodyH * 0.45}},
                              0.8);
    if (t.glow > 0) c.glow(flame, t.hot.withAlpha(t.glow), 5, 2);
    c.fillRadial(flame, fx, cy, w * 0.28 * k, palette::white, palette::ember.withAlpha(0.3));
    Color shell = t.n == 1 ? Color::hex(0x6f7d4e) : (t.n == 2 ? Color::hex(0x8a3b2a) : Color::hex(0x3b3f55));
    Shape fins = shape::polygon({{fx - bodyH * 1.1, cy - bodyH * 0.5},
                                 {fx + 2, cy - bodyH * 1.05},
                                 {fx + 2, cy + bodyH * 1.05},
                                 {fx - bodyH * 1.1, cy + bodyH * 0.5}});
    c.draw(fins, Look{.fill = shell.darker(0.25), .outlineWidth = 2});
    Shape body = shape::roundedRect(x0 + bodyH * 0.6, cy - bodyH / 2, bodyL, bodyH, bodyH * 0.2);
    Shape nose = shape::blob({{x0, cy}, {x0 + bodyH * 0.9, cy - bodyH / 2}, {x0 + bodyH * 0.9, cy + bodyH / 2}}, 0.4);
    c.draw(body + nose, Look{.fill = shell, .outlineWidth = 2.5, .lightWidth = 3, .lightAmount = 0.35});
    c.fill(shape::rect(x0 + bodyH * 1.2, cy - bodyH / 2 + 1, bodyH * 0.35, bodyH - 2), t.hot);
    c.fill(nose.scaled(0.6, 0.6, x0, cy), t.n == 3 ? palette::flame : palette::greyLight);
}

// A pineapple grenade with its lever; the tier tints the body and adds a glow.
void drawGrenade(Canvas& c, const Tier& t, double s) {
    double cx = s / 2, cy = s * 0.56, r = s * 0.27 * t.size / 1.15;
    Color body = t.n == 1 ? Color::hex(0x5d7a3a) : (t.n == 2 ? Color::hex(0x7a4a2a) : Color::hex(0x343a58));
    Shape egg = shape::ellipse(cx, cy, r * 0.9, r);
    if (t.glow > 0) c.glow(egg, t.hot.withAlpha(t.glow), 5, 2);
    Shape cap = shape::roundedRect(cx - r * 0.35, cy - r * 1.35, r * 0.7, r * 0.5, 2);
    Shape lever = shape::capsule({cx + r * 0.2, cy - r * 1.2}, {cx + r * 0.75, cy - r * 0.35}, r * 0.22);
    c.draw(lever, Look{.fill = palette::greyLight, .outlineWidth = 2});
    c.draw(cap, Look{.fill = palette::grey, .outlineWidth = 2});
    c.draw(egg, Look{.fill = body, .outlineWidth = 2.5, .lightWidth = r * 0.2, .lightAmount = 0.35, .gloss = 0.35});
    // Segment grooves.
    for (int i = -1; i <= 1; ++i)
        c.stroke(shape::line({{cx - r * 0.8, cy + i * r * 0.45}, {cx + r * 0.8, cy + i * r * 0.45}}), body.darker(0.4),
                 1.5);
    c.stroke(shape::line({{cx, cy - r * 0.95}, {cx, cy + r * 0.95}}), body.darker(0.4), 1.5);
    if (t.n >= 2) c.fill(shape::circle(cx + r * 0.55, cy - r * 1.3, r * 0.18), t.hot); // a lit fuse spark
}

// A walkie-talkie with its antenna; higher tiers get a lit screen and glow.
void drawIntercom(Canvas& c, const Tier& t, double w, double h) {
    double k = t.size / 1.15, bw = w * 0.5 * k, bh = h * 0.55 * k, cx = w / 2, top = h * 0.34;
    Color shell = t.n == 1 ? Color::hex(0x3d4a57) : (t.n == 2 ? Color::hex(0x9a3222) : Color::hex(0x23254a));
    Shape body = shape::roundedRect(cx - bw / 2, top, bw, bh, bw * 0.18);
    if (t.glow > 0) c.glow(body, t.hot.withAlpha(t.glow), 5, 2);
    Shape antenna = shape::capsule({cx + bw * 0.25, top + 2}, {cx + bw * 0.25, top - h * 0.26 * k}, bw * 0.16);
    c.draw(antenna, Look{.fill = palette::charcoalLight, .outlineWidth = 2});
    c.draw(body, Look{.fill = shell, .outlineWidth = 2.5, .lightWidth = 3, .lightAmount = 0.3});
    Color screen = t.n == 1 ? Color::hex(0x9fb59a) : palette::expCyan;
    c.draw(shape::roundedRect(cx - bw * 0.34, top + bh * 0.12, bw * 0.68, bh * 0.26, 2),
           Look{.fill = screen, .outlineWidth = 1.5});
    for (int i = 0; i < 3; ++i)
        c.stroke(shape::line(
                     {{cx - bw * 0.28, top + bh * (0.55 + i * 0.12)}, {cx + bw * 0.28, top + bh * (0.55 + i * 0.12)}}),
                 shell.darker(0.45), 2);
    c.fill(shape::circle(cx + bw * 0.25, top - h * 0.26 * k, bw * 0.12), t.hot);
}

// A magnet core with field arcs; the orbiters circle the hero.
void drawMagnet(Canvas& c, const Tier& t, double s) {
    double cx = s / 2, cy = s / 2, r = s * 0.2 * t.size;
    Color field = t.n == 1 ? palette::tealLight : (t.n == 2 ? palette::gemPurple.lighter(0.3) : palette::flame);
    for (int i = 0; i < 2; ++i) {
        double rr = r * (1.45 + i * 0.35);
        c.stroke(shape::ellipse(cx, cy, rr, rr * 0.55).rotated(35 + i * 70, cx, cy), field.withAlpha(0.55 - i * 0.15),
                 2);
    }
    Shape core = shape::circle(cx, cy, r);
    c.glow(core, field.withAlpha(0.4 + t.glow * 0.4), 5, 2);
    c.draw(core, Look{.fill = t.n == 3 ? palette::gold : Color::hex(0xd23b3b),
                      .outlineWidth = 2.5,
                      .lightWidth = r * 0.25,
                      .lightAmount = 0.4,
                      .gloss = 0.5});
    c.fill(shape::rect(cx - r, cy - r * 0.18, r * 2, r * 0.36), palette::greyLight);
    c.outline(shape::rect(cx - r, cy - r * 0.18, r * 2, r * 0.36), palette::ink.withAlpha(0.6), 1);
}

void drawProjectiles(SpriteBook& book) {
    for (const Tier& t : kTiers) {
        book.add(worldSprite(tiered("weapon_ak47", t), 80, 28, 20, 14),
                 [&t](Canvas& c) { drawTracer(c, t, 80, 28, 20); });
        book.add(worldSprite(tiered("weapon_pistol", t), 40, 40, 20, 20), [&t](Canvas& c) { drawSlug(c, t, 40); });
        book.add(worldSprite(tiered("weapon_rocket", t), 96, 40, 30, 20),
                 [&t](Canvas& c) { drawRocket(c, t, 96, 40); });
        book.add(worldSprite(tiered("weapon_grenade", t), 52, 52, 26, 29), [&t](Canvas& c) { drawGrenade(c, t, 52); });
        book.add(worldSprite(tiered("weapon_intercom", t), 48, 72, 24, 45),
                 [&t](Canvas& c) { drawIntercom(c, t, 48, 72); });
        book.add(worldSprite(tiered("weapon_magnet", t), 72, 72, 36, 36), [&t](Canvas& c) { drawMagnet(c, t, 72); });
    }
    // Trail puffs: the game shows them opaque white and fades them, so the
    // colour and the softness live in the picture.
    book.add(worldSprite("weapon_trail_ember", 24, 24, 12, 12), [](Canvas& c) {
        c.fillRadial(shape::circle(12, 12, 11), 12, 12, 11, palette::flame.withAlpha(0.7), palette::ember.withAlpha(0));
    });
    book.add(worldSprite("weapon_trail_smoke", 32, 32, 16, 16), [](Canvas& c) {
        c.fillRadial(shape::circle(16, 16, 15), 16, 16, 15, palette::greyLight.withAlpha(0.55),
                     palette::grey.withAlpha(0));
    });
}

const RegisterFamily registered("weapon_projectile", &drawProjectiles);

} // namespace
} // namespace artcook

/*
 * Paints a soft shadow, coin, gem and star by stacking shapes on a Canvas, back to front: shadows
 * and ink first, then fills, then highlights, so reordering the calls would hide details.
 * Measurements derive from one radius or height, so a picture scales as a whole, while minimum
 * line widths keep small ones readable. The flame is only a Shape, which the coin uses as its
 * emblem.
 */
#include "Trinkets.h"

#include "Palette.h"

#include <algorithm>

namespace artcook {

void drawSoftShadow(Canvas& c, double cx, double cy, double rx, double ry, double alpha) {
    cairo_t* cr = c.cr();
    // A unit circle gradient, stretched to the ellipse by the scale below. An alpha of 0.5 falls
    // to 0.4 at 55% of the radius and to 0 at the rim, so no edge shows.
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(p, 0.0, 0.07, 0.04, 0.05, alpha);
    cairo_pattern_add_color_stop_rgba(p, 0.55, 0.07, 0.04, 0.05, alpha * 0.8);
    cairo_pattern_add_color_stop_rgba(p, 1.0, 0.07, 0.04, 0.05, 0);
    // The path is laid before the scale; Cairo stores it in device space, so the scale affects
    // only the gradient.
    shape::ellipse(cx, cy, rx, ry).set(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_set_source(cr, p); // the gradient lives in this scaled space
    cairo_fill(cr);
    cairo_restore(cr);
    // Drops the reference from creation; the context holds its own while it uses the pattern.
    cairo_pattern_destroy(p);
}

Shape flameShape(double cx, double cy, double h) {
    // A flame with a tall centre tongue and two side licks; units of h around the centre.
    auto p = [&](double x, double y) { return Point{cx + x * h, cy + y * h}; };
    // Runs clockwise from the tip, negative y being up. For h = 100 the points reach 52 above the
    // centre, 47 below and 31 to either side.
    return shape::blob({p(0.03, -0.52), p(0.13, -0.24), p(0.29, -0.32), p(0.31, 0.04), p(0.22, 0.34), p(0.0, 0.47),
                        p(-0.22, 0.34), p(-0.31, 0.06), p(-0.24, -0.20), p(-0.11, -0.10)},
                       0.55);
}

void drawCoin(Canvas& c, double cx, double cy, double r) {
    // The floor takes over on small coins: r = 10 gives 1.1, raised to 2.
    const double ow = std::max(2.0, r * 0.11);
    // The coin's visible thickness. For r = 50 it is 8, so the face sits 4 px up and the side 4 px
    // down.
    const double edge = r * 0.16;
    Shape face = shape::circle(cx, cy - edge / 2, r);
    Shape side = shape::circle(cx, cy + edge / 2, r);
    c.softShadow(face + side, ShadowStyle{0, r * 0.10, r * 0.14, 0.45}, ow);
    // Ink goes around the union, and the face is later drawn with outline width 0, so no line
    // separates face from side.
    c.outline(face + side, palette::ink, ow);
    // Filled before the face, which covers all but the lower rim.
    c.fill(side, palette::goldDeep.darker(0.15));
    c.draw(face, Look{.fill = palette::gold,
                      .outlineWidth = 0,
                      .gradient = 0.12,
                      .lightWidth = r * 0.12,
                      .lightAmount = 0.45,
                      .shadeWidth = r * 0.10,
                      .shadeAmount = 0.2});
    // Raised rim ring and the embossed flame.
    Shape inner = shape::circle(cx, cy - edge / 2, r * 0.72);
    c.stroke(inner, palette::goldDeep, std::max(1.5, r * 0.08));
    Shape flame = flameShape(cx, cy - edge / 2, r * 0.92);
    // The light copy is shifted down and right, then mostly covered by the dark flame, leaving a
    // bright sliver that reads as relief.
    c.fill(flame.translated(r * 0.04, r * 0.05), palette::goldLight);
    c.fill(flame, palette::goldDeep);
    c.gloss(face,
            shape::ellipse(cx - r * 0.38, cy - edge / 2 - r * 0.45, r * 0.30, r * 0.16)
                .rotated(-35, cx - r * 0.38, cy - edge / 2 - r * 0.45),
            0.75);
}

void drawGem(Canvas& c, double cx, double cy, double h, Color base) {
    const double w = h * 0.72;
    const double ow = std::max(2.0, h * 0.065);
    // Maps -1..1 onto the gem's box: for h = 100, w is 72 and p(1, -0.38) lies 36 right of the
    // centre and 19 above it.
    auto p = [&](double x, double y) { return Point{cx + x * w / 2, cy + y * h / 2}; };
    Point top = p(0, -1), ur = p(1, -0.38), lr = p(1, 0.28), bottom = p(0, 1), ll = p(-1, 0.28), ul = p(-1, -0.38);
    // The inner ring mirrors the outer one corner by corner, so facets and table share exact
    // edges.
    Point tTop = p(0, -0.52), tur = p(0.5, -0.2), tlr = p(0.5, 0.16), tBottom = p(0, 0.45), tll = p(-0.5, 0.16),
          tul = p(-0.5, -0.2);
    Shape outlineShape = shape::polygon({top, ur, lr, bottom, ll, ul});

    c.glow(outlineShape, base.lighter(0.3).withAlpha(0.55), h * 0.16, h * 0.06);
    c.softShadow(outlineShape, ShadowStyle{0, h * 0.06, h * 0.08, 0.5}, ow);
    c.outline(outlineShape, palette::ink, ow);
    // A full base coat under the facets keeps the ink from showing through their antialiased
    // seams.
    c.fill(outlineShape, base);
    // Facets: lit from the top-left, shaded towards the bottom-right.
    c.fill(shape::polygon({top, tTop, tul, ul}), base.lighter(0.55));
    c.fill(shape::polygon({top, ur, tur, tTop}), base.lighter(0.25));
    c.fill(shape::polygon({ul, tul, tll, ll}), base.lighter(0.30));
    c.fill(shape::polygon({ur, lr, tlr, tur}), base.darker(0.25));
    c.fill(shape::polygon({ll, tll, tBottom, bottom}), base.darker(0.12));
    c.fill(shape::polygon({lr, bottom, tBottom, tlr}), base.darker(0.42));
    Shape table = shape::polygon({tTop, tur, tlr, tBottom, tll, tul});
    c.fillVertical(table, base.lighter(0.35), base.lighter(0.05));
    // A bright glint on the table.
    c.fill(shape::star(cx - w * 0.14, cy - h * 0.14, h * 0.16, h * 0.04, 4, -90), palette::white.withAlpha(0.95));
}

void drawStar(Canvas& c, double cx, double cy, double r, bool filled) {
    // Five points, with notches at half the radius.
    Shape s = shape::star(cx, cy, r, r * 0.5, 5, -90, r * 0.12);
    const double ow = std::max(2.0, r * 0.09);
    if (filled) {
        c.draw(s, Look{.fill = palette::gold,
                       .outlineWidth = ow,
                       .gradient = 0.12,
                       .lightWidth = r * 0.10,
                       .lightAmount = 0.5,
                       .shadeWidth = r * 0.10,
                       .shadeAmount = 0.25,
                       .gloss = 0.7,
                       .shadow = ShadowStyle{0, r * 0.08, r * 0.12, 0.45}});
    } else {
        // An empty socket: recessed, with its lower edge catching the light.
        c.draw(s, Look{.fill = palette::charcoalLight, .outline = palette::inkSoft, .outlineWidth = ow, .gradient = 0});
        // Both effects go over the socket's fill, which would otherwise cover them.
        c.crescent(s, palette::ash, -r * 0.04, -r * 0.07);
        c.innerShadow(s, palette::black.withAlpha(0.65), 0, r * 0.10, r * 0.08);
    }
}

} // namespace artcook

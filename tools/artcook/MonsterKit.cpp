/*
 * Builds a cut-out monster figure from a short description: a body plan, a height, colours and a
 * few features. monsterRig turns the height into a scale and hands a Builder to one plan function,
 * which adds the parts back to front, each with a joint, a canvas size and a painter. When a
 * painter runs, a Pen converts its design units to px and paints body shapes and the shared eyes,
 * mouth, headgear and spikes. Figures face left, so arms and snouts point to negative x and spikes
 * sit on the right. The painters refer to the MonsterLook instead of copying it, so it has to live
 * as long as a painter may still run.
 */
#include "MonsterKit.h"

#include <algorithm>
#include <cmath>

namespace artcook {
namespace {

constexpr double kMargin = 8; // px around a part for its outline and light crescents

// Part canvases, joints and shapes are written in design units (a figure is
// 100 tall, y down inside a part); the pen turns them into px.
struct Pen {
    Canvas& c;
    double u;   // px per design unit
    double ink; // outline width, px
    // Set for parts on the far side of the figure; tone() then darkens their colours by 0.22 so
    // they recede behind the near ones.
    bool back = false;

    // Scales about the origin, which is the part's joint, so a figure of another height still
    // hangs from the same point.
    Shape s(const Shape& design) const { return design.scaled(u, u); }
    Point p(double x, double y) const { return {x * u, y * u}; }
    Color tone(Color col) const { return back ? col.darker(0.22) : col; }
    Look look(Color fill) const {
        // The light and shade crescents grow with the square root of the scale, so a big boss
        // isn't swamped by them. At u = 1 the width is 3.5 px; at u = 4 the root gives 7, which is
        // capped at 6.
        const double w = std::clamp(3.5 * std::sqrt(u), 2.5, 6.0);
        return Look{.fill = tone(fill),
                    .outlineWidth = ink,
                    .gradient = 0.08,
                    .lightWidth = w,
                    .lightAmount = 0.33,
                    .shadeWidth = w * 1.4,
                    .shadeAmount = 0.28};
    }
    void draw(const Shape& design, Color fill) const { c.draw(s(design), look(fill)); }
    // Unlike draw(), this and stroke() take the colour as it is. A painter that also serves a back
    // part has to pass its colour through tone() itself, or that detail stays bright on a darkened
    // limb.
    void fill(const Shape& design, Color fill) const { c.fill(s(design), fill); }
    // The points are in design units but the width is in px, so a line keeps its thickness at any
    // figure height. The vector is taken by value because it is converted in place.
    void stroke(std::vector<Point> design, Color col, double width) const {
        for (Point& q : design) q = p(q.x, q.y);
        c.stroke(shape::line(std::move(design)), col, width);
    }
};

// Each box contains the joint at (0, 0), so x0 and y0 are negative or zero and the pivot worked
// out from them lands inside the canvas.
struct Box {
    double x0, y0, x1, y1; // design units around the joint, y down
};

using PartFn = std::function<void(const Pen&)>;

// Carries the scale and the outline width through one plan function. It only borrows the rig and
// the look, and it is gone once monsterRig returns.
struct Builder {
    Rig& rig;
    const MonsterLook& look;
    double u, ink;

    // `joint` in design units from the feet, y up.
    // The box is a guess: it is widened on every side (horns, spikes and
    // crowns reach past it) and the sprite is trimmed to its ink afterwards.
    void part(const char* suffix, Point joint, Box box, bool back, PartFn draw) {
        constexpr double kReach = 16; // design units
        // Blob horns show why the reach is needed: their tips lie at y = -92 - 0.75 * 30 = -114.5
        // while the body box stops at -108. A shape that goes beyond the widened box and the
        // margin is cut off by the canvas edge, so enlarge the box when a part grows.
        box = {box.x0 - kReach, box.y0 - kReach, box.x1 + kReach, box.y1 + kReach};
        const int w = static_cast<int>(std::ceil((box.x1 - box.x0) * u + 2 * kMargin));
        const int h = static_cast<int>(std::ceil((box.y1 - box.y0) * u + 2 * kMargin));
        // The joint's place on the canvas. For the blob arm at u = 1 the box {-34, -10, 6, 16}
        // widens to {-50, -26, 22, 32}, which gives an 88 x 74 canvas with its pivot at (58, 34).
        const Point pivot{-box.x0 * u + kMargin, -box.y0 * u + kMargin};
        // Copied so that the painter holds plain values; capturing the members would tie it to
        // this Builder, which doesn't outlive monsterRig.
        const double uu = u, inkw = ink;
        rig.add(suffix, {joint.x * u, joint.y * u}, w, h, pivot, [draw, uu, inkw, back](Canvas& c) {
            draw(Pen{c, uu, inkw, back});
        });
    }
};

Color darkOf(Color c) { return c.darker(0.3); }

// ---- features ------------------------------------------------------------

void drawEyes(const Pen& pen, const MonsterLook& m, Point a, Point b, double r) {
    auto eye = [&](Point q, double rr) {
        drawMonsterEye(pen.c, q.x * pen.u, q.y * pen.u, rr * pen.u, m.eyeColour, m.eyes == Eyes::Glow,
                       std::max(2.0, pen.ink * 0.65));
    };
    switch (m.eyes) {
    case Eyes::One:
        // One large eye midway between the two places. For the blob's (-20, -62) and (2, -66) with
        // r = 10 it is centred at (-9, -66) with a radius of 15.5.
        eye({(a.x + b.x) / 2, (a.y + b.y) / 2 - r * 0.2}, r * 1.55);
        break;
    case Eyes::Three:
        eye(a, r * 0.85);
        eye(b, r * 0.75);
        // The third eye sits above the higher of the two, a little to the right: for the same blob
        // face at (-7, -81) with a radius of 7.
        eye({(a.x + b.x) / 2 + r * 0.2, std::min(a.y, b.y) - r * 1.5}, r * 0.7);
        break;
    case Eyes::Two:
    case Eyes::Glow:
        eye(a, r);
        eye(b, r * 0.82);
        break;
    }
    // Crowned monsters get the brow whatever their eyes are. Its middle point is lower than its
    // ends, which makes the scowl, and it is stroked after the eyes so that it lies over them.
    if (m.eyes == Eyes::Glow || m.crown) {
        // An angry brow over both eyes.
        pen.stroke({{a.x - r * 1.1, a.y - r * 1.25}, {(a.x + b.x) / 2, a.y - r * 0.5}, {b.x + r * 1.0, b.y - r * 1.3}},
                   palette::ink, std::max(2.5, pen.ink * 0.8));
    }
}

// A mouth centred on (cx, cy), `w` design units wide.
void drawMouth(const Pen& pen, const MonsterLook& m, double cx, double cy, double w) {
    const Color inside = Color::hex(0x3b1530);
    const double h = w * 0.45;
    switch (m.mouth) {
    case Mouth::Grin: {
        Shape mouth = shape::blob({{cx - w / 2, cy - h * 0.35},
                                   {cx, cy - h * 0.15},
                                   {cx + w / 2, cy - h * 0.45},
                                   {cx + w * 0.3, cy + h * 0.5},
                                   {cx - w * 0.2, cy + h * 0.55}},
                                  0.8);
        pen.c.draw(pen.s(mouth), Look{.fill = inside, .outlineWidth = std::max(2.0, pen.ink * 0.7), .gradient = 0});
        // The tongue and teeth are drawn larger than the opening; the clip trims them so that the
        // teeth seem to grow from behind the lip.
        pen.c.clipped(pen.s(mouth), [&] {
            pen.fill(shape::ellipse(cx, cy + h * 0.6, w * 0.3, h * 0.35), Color::hex(0xe0587a));
            for (double t : {-0.3, 0.1})
                pen.fill(shape::polygon({{cx + w * t, cy - h * 0.5},
                                         {cx + w * (t + 0.18), cy - h * 0.5},
                                         {cx + w * (t + 0.09), cy + h * 0.15}}),
                         palette::cream);
        });
        break;
    }
    case Mouth::Fangs: {
        Shape mouth = shape::roundedRect(cx - w / 2, cy - h * 0.4, w, h * 0.8, h * 0.35);
        pen.c.draw(pen.s(mouth), Look{.fill = inside, .outlineWidth = std::max(2.0, pen.ink * 0.7), .gradient = 0});
        // The fangs are drawn without a clip, because they must hang over the lower lip: the mouth
        // ends 0.4 h below its centre and the tips reach 0.75 h.
        for (double t : {-0.36, 0.2}) {
            Shape fang = shape::polygon({{cx + w * t, cy - h * 0.35},
                                         {cx + w * (t + 0.2), cy - h * 0.35},
                                         {cx + w * (t + 0.1), cy + h * 0.75}});
            pen.c.draw(pen.s(fang), Look{.fill = palette::cream, .outlineWidth = 1.8, .gradient = 0.1});
        }
        break;
    }
    case Mouth::Frown:
        pen.stroke({{cx - w / 2, cy + h * 0.3}, {cx - w * 0.1, cy - h * 0.2}, {cx + w / 2, cy + h * 0.2}}, palette::ink,
                   std::max(2.5, pen.ink * 0.75));
        break;
    case Mouth::Teeth: {
        Shape mouth = shape::roundedRect(cx - w / 2, cy - h * 0.35, w, h * 0.7, h * 0.2);
        pen.c.draw(pen.s(mouth),
                   Look{.fill = palette::cream, .outlineWidth = std::max(2.0, pen.ink * 0.7), .gradient = 0.1});
        // Three upright lines divide the mouth into four columns, at x = -20, -14 and -8 for a
        // mouth 24 wide centred on -14. The level line after them splits each column into an upper
        // and a lower tooth.
        for (int i = 1; i < 4; ++i)
            pen.stroke({{cx - w / 2 + w * i / 4, cy - h * 0.35}, {cx - w / 2 + w * i / 4, cy + h * 0.35}}, palette::ink,
                       1.8);
        pen.stroke({{cx - w / 2, cy}, {cx + w / 2, cy}}, palette::ink, 1.6);
        break;
    }
    }
}

// Horns, ears or antennae on a head whose top centre is (cx, top).
void drawHeadgear(const Pen& pen, const MonsterLook& m, double cx, double top, double span) {
    const Color horn = Color::hex(0xf1e2c0);
    switch (m.horns) {
    case Horns::None:
        break;
    case Horns::Pair:
        for (double side : {-1.0, 1.0}) {
            // Under a crown the horns stand out to the sides so both show.
            const double x = cx + side * span * (m.crown ? 0.78 : 0.5);
            Shape h = shape::blob({{x - span * 0.2, top + span * 0.12},
                                   {x - side * span * 0.05 + span * 0.02, top - span * 0.45},
                                   {x + side * span * 0.25, top - span * 0.75},
                                   {x + span * 0.18, top + span * 0.08}},
                                  0.7);
            pen.draw(h, horn);
            pen.stroke({{x - span * 0.12, top - span * 0.12}, {x + span * 0.1, top - span * 0.18}}, horn.darker(0.35),
                       1.8);
        }
        break;
    case Horns::Ears:
        for (double side : {-1.0, 1.0}) {
            const double x = cx + side * span * 0.45;
            Shape ear = shape::roundedPolygon({{x - span * 0.22, top + span * 0.2},
                                               {x + side * span * 0.2, top - span * 0.55},
                                               {x + span * 0.24, top + span * 0.22}},
                                              span * 0.06);
            pen.draw(ear, m.skin);
            // The inner ear goes through fill(), which doesn't darken, hence the explicit tone().
            pen.fill(shape::polygon({{x - span * 0.1, top + span * 0.12},
                                     {x + side * span * 0.14, top - span * 0.3},
                                     {x + span * 0.12, top + span * 0.14}}),
                     pen.tone(m.accent));
        }
        break;
    case Horns::Antennae:
        for (double side : {-1.0, 1.0}) {
            const double x = cx + side * span * 0.3;
            // A line has no outline of its own, so it is stroked twice along the same points: wide
            // in ink, then narrow in colour. With ink = 4.5 the widths are 9.9 and 3.6 px, leaving
            // about 3.2 px of ink on either side. Claws and bones below use the same method.
            pen.stroke({{x, top + span * 0.15},
                        {x + side * span * 0.15, top - span * 0.35},
                        {x + side * span * 0.3, top - span * 0.55}},
                       palette::ink, pen.ink * 2.2);
            pen.stroke({{x, top + span * 0.15},
                        {x + side * span * 0.15, top - span * 0.35},
                        {x + side * span * 0.3, top - span * 0.55}},
                       darkOf(m.skin), pen.ink * 0.8);
            pen.draw(shape::circle(x + side * span * 0.32, top - span * 0.6, span * 0.13), m.accent);
        }
        break;
    }
}

// Each spike leans up and to the right, away from the face: at size 13 its tip is 7.8 units right
// of and about 11 above its base point. Call it before drawing the body, which then covers the
// broad ends. The flyer, skull and sprout plans don't call it, so the spikes setting has no effect
// on them.
void drawSpikes(const Pen& pen, const MonsterLook& m, std::vector<Point> base, double size) {
    if (!m.spikes) return;
    for (Point b : base) {
        Shape spike = shape::roundedPolygon({{b.x - size * 0.55, b.y + size * 0.3},
                                             {b.x + size * 0.6, b.y - size * 0.85},
                                             {b.x + size * 0.5, b.y + size * 0.45}},
                                            size * 0.12);
        pen.draw(spike, m.accent.lighter(0.1));
    }
}

// ---- plans ---------------------------------------------------------------

void blobPlan(Builder& b) {
    const MonsterLook& m = b.look;
    // One painter serves both arms; the back flag given to part() is what makes the far one
    // darker.
    auto arm = [&m](const Pen& pen) {
        Shape a = shape::capsule({0, 0}, {-20, 3}, 14) + shape::circle(-26, 0, 4.5) + shape::circle(-27, 6, 4.5) +
                  shape::circle(-22, 9, 4);
        pen.draw(a, m.skin);
    };
    b.part("arm_back", {-26, 66}, {-34, -10, 6, 16}, true, arm);
    b.part("body", {0, 0}, {-48, -108, 56, 4}, false, [&m](const Pen& pen) {
        drawSpikes(pen, m, {{30, -86}, {40, -66}, {45, -44}}, 13);
        pen.draw(shape::ellipse(-18, -3, 12, 6), darkOf(m.skin));
        pen.draw(shape::ellipse(16, -3, 11, 6), darkOf(m.skin));
        Shape body = shape::blob({{-38, -3},
                                  {-45, -32},
                                  {-38, -66},
                                  {-18, -92},
                                  {6, -98},
                                  {28, -88},
                                  {42, -58},
                                  {43, -24},
                                  {36, -4},
                                  {20, -7},
                                  {2, -2},
                                  {-16, -7}});
        // Comes before the body so that the horn or ear roots vanish behind the crown of the head.
        drawHeadgear(pen, m, -4, -92, 30);
        pen.draw(body, m.skin);
        // The belly patch and spots are plain fills without outlines, so the clip is what keeps
        // them inside the body if they or the outline are moved.
        pen.c.clipped(pen.s(body), [&] {
            pen.fill(shape::ellipse(-10, -26, 26, 18), m.accent.withAlpha(0.8));
            pen.fill(shape::ellipse(24, -70, 7, 6), darkOf(m.skin).withAlpha(0.7));
            pen.fill(shape::ellipse(31, -44, 4.5, 4), darkOf(m.skin).withAlpha(0.7));
            pen.fill(shape::ellipse(-28, -80, 4, 3), m.skin.lighter(0.45).withAlpha(0.8));
        });
        drawEyes(pen, m, {-20, -62}, {2, -66}, 10);
        drawMouth(pen, m, -14, -38, 24);
    });
    b.part("arm_front", {-30, 40}, {-34, -10, 6, 16}, false, arm);
}

void bipedPlan(Builder& b) {
    const MonsterLook& m = b.look;
    auto leg = [&m](const Pen& pen) {
        pen.draw(shape::roundedRect(-6, -2, 12, 22, 5), m.accent.darker(0.25));
        pen.draw(shape::roundedPolygon({{-6, 14}, {6, 14}, {7, 28}, {-13, 28}, {-13, 22}, {-6, 19}}, 3),
                 darkOf(m.skin));
    };
    auto arm = [&m](const Pen& pen) {
        Shape a = shape::capsule({0, 0}, {-22, 5}, 11);
        pen.draw(a, m.skin);
        Shape hand = shape::circle(-25, 6, 6.5) + shape::polygon({{-28, 2}, {-36, 1}, {-30, 7}}) +
                     shape::polygon({{-28, 8}, {-35, 11}, {-27, 12}});
        pen.draw(hand, m.skin.lighter(0.05));
    };
    // Joints are measured up from the feet, while shapes inside a part run down from the joint. A
    // limb's length and its joint height therefore have to be changed together, or the figure
    // floats or sinks.
    b.part("arm_back", {9, 54}, {-38, -8, 8, 14}, true, arm);
    b.part("leg_back", {6, 30}, {-16, -6, 10, 32}, true, leg);
    b.part("leg_front", {-6, 30}, {-16, -6, 10, 32}, false, leg);
    b.part("body", {0, 30}, {-24, -42, 26, 6}, false, [&m](const Pen& pen) {
        drawSpikes(pen, m, {{15, -34}, {18, -22}, {19, -10}}, 9);
        Shape torso = shape::roundedPolygon({{-15, -36}, {13, -38}, {18, 2}, {-18, 2}}, 8);
        pen.draw(torso, m.skin);
        // The tunic is cut wider than the torso, 20 units to each side against 18, and the clip
        // trims it to fit. The hem's notches stop at y = -2 and -3, above the torso's lower edge
        // at 2, so skin shows through the tears.
        pen.c.clipped(pen.s(torso), [&] {
            // A ragged tunic with a torn hem over the skin.
            pen.fill(shape::polygon(
                         {{-20, -24}, {20, -26}, {20, 4}, {12, -2}, {6, 4}, {-2, -3}, {-8, 4}, {-14, -2}, {-20, 4}}),
                     m.accent);
            pen.stroke({{-20, -24}, {20, -26}}, palette::ink.withAlpha(0.5), 1.5);
            pen.fill(shape::rect(-20, -12, 40, 4), m.accent.darker(0.35));
        });
    });
    // The head hangs from a joint at 56 while the torso reaches about 66 to 68, so the two overlap
    // and no gap opens at the neck when the head moves a little.
    b.part("head", {-2, 56}, {-30, -48, 26, 6}, false, [&m](const Pen& pen) {
        drawHeadgear(pen, m, -4, -40, 30);
        Shape head = shape::ellipse(-3, -19, 22, 20);
        pen.draw(head, m.skin);
        pen.c.clipped(pen.s(head), [&] {
            pen.fill(shape::ellipse(10, -30, 6, 4), darkOf(m.skin).withAlpha(0.6));
            pen.fill(shape::ellipse(12, -14, 3, 3), darkOf(m.skin).withAlpha(0.6));
        });
        drawEyes(pen, m, {-14, -22}, {1, -23}, 6.5);
        drawMouth(pen, m, -9, -8, 14);
    });
    b.part("arm_front", {-7, 52}, {-38, -8, 8, 14}, false, arm);
}

void brutePlan(Builder& b) {
    const MonsterLook& m = b.look;
    auto leg = [&m](const Pen& pen) {
        pen.draw(shape::roundedRect(-9, -3, 18, 18, 6), darkOf(m.skin));
        pen.draw(shape::roundedPolygon({{-9, 10}, {9, 10}, {11, 22}, {-15, 22}, {-15, 15}}, 4), m.accent.darker(0.3));
    };
    auto arm = [&m](const Pen& pen) {
        pen.draw(shape::capsule({0, 0}, {-5, 32}, 19), m.skin);
        // Clipped to the same capsule as the arm above; if the arm's shape changes, this copy has
        // to change with it, or the band will stick out or fall short.
        pen.c.clipped(pen.s(shape::capsule({0, 0}, {-5, 32}, 19)),
                      [&] { pen.fill(shape::rect(-14, 20, 24, 5), m.accent.withAlpha(0.9)); });
        Shape fist = shape::roundedRect(-19, 32, 26, 22, 9);
        pen.draw(fist, m.skin.lighter(0.06));
        for (double x : {-12.0, -5.0}) pen.stroke({{x, 33}, {x, 40}}, palette::ink.withAlpha(0.6), 1.8);
    };
    // The fists end 54 units below the shoulder, so from joints at 68 and 64 they hang 14 and 10
    // units above the ground. The legs are 22 long from a hip at 22 and stand exactly on it.
    b.part("arm_back", {22, 68}, {-22, -12, 12, 56}, true, arm);
    b.part("leg_back", {11, 22}, {-17, -5, 13, 24}, true, leg);
    b.part("leg_front", {-11, 22}, {-17, -5, 13, 24}, false, leg);
    b.part("body", {0, 20}, {-36, -64, 36, 8}, false, [&m](const Pen& pen) {
        drawSpikes(pen, m, {{8, -58}, {20, -54}, {29, -44}}, 11);
        Shape torso = shape::roundedPolygon({{-26, -56}, {24, -58}, {33, -14}, {24, 4}, {-24, 4}, {-33, -14}}, 14);
        pen.draw(torso, m.skin);
        pen.c.clipped(pen.s(torso), [&] {
            pen.fill(shape::ellipse(-4, -18, 20, 17), m.accent.withAlpha(0.85));
            pen.fill(shape::rect(-36, -4, 72, 9), m.accent.darker(0.35));
            pen.fill(shape::ellipse(18, -40, 6, 5), darkOf(m.skin).withAlpha(0.7));
            pen.fill(shape::ellipse(-18, -44, 5, 4), m.skin.lighter(0.3).withAlpha(0.6));
        });
    });
    b.part("head", {-4, 72}, {-26, -36, 20, 6}, false, [&m](const Pen& pen) {
        drawHeadgear(pen, m, -3, -24, 22);
        // A round skull over a jutting jaw.
        Shape head = shape::ellipse(-3, -17, 17, 14) + shape::roundedRect(-19, -12, 29, 15, 6);
        pen.draw(head, m.skin);
        // A brow of the plan's own, drawn before the eyes so that they overlap it. Glowing eyes or
        // a crown add the angry brow from drawEyes on top.
        pen.stroke({{-17, -20}, {-6, -17}, {6, -21}}, palette::ink, std::max(3.0, pen.ink * 0.9));
        drawEyes(pen, m, {-11, -14}, {1, -15}, 4.5);
        drawMouth(pen, m, -6, -3, 14);
    });
    b.part("arm_front", {-24, 64}, {-22, -12, 12, 56}, false, arm);
}

void flyerPlan(Builder& b) {
    const MonsterLook& m = b.look;
    // Returns the painter for one wing; a side of -1 mirrors it by negating every x. `side` is
    // captured by value because the painter outlives this call.
    auto wing = [&m](double side) {
        return [&m, side](const Pen& pen) {
            auto q = [side](double x, double y) { return Point{x * side, y}; };
            Shape w = shape::roundedPolygon({q(0, 4), q(14, -24), q(30, -38), q(46, -36), q(44, -18), q(38, -6),
                                             q(30, -10), q(24, 2), q(14, -2), q(8, 8)},
                                            3);
            pen.draw(w, m.accent);
            // The wing's edge and ribs are strokes, which don't darken by themselves; without
            // tone() they would look too light on the far wing.
            pen.stroke({q(2, 2), q(14, -24), q(30, -38), q(46, -36)}, pen.tone(darkOf(m.skin)), 3.5);
            pen.stroke({q(14, -24), q(30, -10)}, pen.tone(darkOf(m.accent)), 2);
            pen.stroke({q(24, -30), q(38, -6)}, pen.tone(darkOf(m.accent)), 2);
        };
    };
    // Both wings sit behind the ball so neither hides the face; the far one is darker.
    b.part("arm_back", {12, 64}, {-4, -42, 50, 12}, true, wing(1));
    b.part("arm_front", {-14, 62}, {-50, -42, 4, 12}, false, wing(-1));
    // The ball hangs from a joint at 50 and the claws reach 26 below it, so the figure hovers
    // about 24 units above its feet point.
    b.part("body", {0, 50}, {-32, -46, 32, 34}, false, [&m](const Pen& pen) {
        // Little claws dangling under the ball.
        for (double x : {-8.0, 6.0}) {
            pen.stroke({{x, 14}, {x - 1, 26}}, palette::ink, pen.ink * 2.2);
            pen.stroke({{x, 14}, {x - 1, 26}}, darkOf(m.skin), 3);
        }
        drawHeadgear(pen, m, -2, -26, 30);
        Shape ball = shape::blob({{-27, -2}, {-22, -22}, {-2, -30}, {20, -24}, {28, -4}, {22, 16}, {0, 22}, {-20, 16}});
        pen.draw(ball, m.skin);
        pen.c.clipped(pen.s(ball), [&] { pen.fill(shape::ellipse(-4, 12, 18, 10), m.accent.lighter(0.25)); });
        drawEyes(pen, m, {-13, -8}, {4, -9}, 7.5);
        drawMouth(pen, m, -6, 6, 14);
    });
}

void beastPlan(Builder& b) {
    const MonsterLook& m = b.look;
    // One part holds a pair of legs that move together. The first pass draws the farther leg, 8
    // units to the right and darker by 0.25, and the second draws the nearer one over it. In the
    // back part tone() darkens both again.
    auto legs = [&m](const Pen& pen) {
        for (int i = 0; i < 2; ++i) {
            const double dx = i == 0 ? 8 : 0;
            const Color c = i == 0 ? m.skin.darker(0.25) : m.skin;
            Pen leg = pen;
            pen.c.draw(pen.s(shape::roundedRect(dx - 6, -4, 12, 26, 5)), leg.look(c));
            pen.c.draw(pen.s(shape::ellipse(dx - 4, 22, 8, 5)), leg.look(darkOf(c)));
        }
    };
    b.part("leg_back", {20, 26}, {-14, -8, 18, 30}, true, legs);
    b.part("body", {0, 36}, {-40, -40, 62, 26}, false, [&m](const Pen& pen) {
        // The tail and then the spikes come before the body, whose ellipse hides their roots.
        Shape tail = shape::blob({{32, -8}, {46, -22}, {54, -34}, {58, -30}, {52, -14}, {38, 2}}, 0.8);
        pen.draw(tail, m.skin.darker(0.1));
        drawSpikes(pen, m, {{-14, -20}, {0, -23}, {14, -22}, {27, -16}}, 10);
        Shape body = shape::ellipse(4, -2, 36, 20);
        pen.draw(body, m.skin);
        pen.c.clipped(pen.s(body), [&] {
            pen.fill(shape::ellipse(0, 14, 30, 10), m.accent);
            // The stripes start at y = -24, just above the top of the back at -22, so the clip
            // gives them a clean end along the outline.
            for (double x : {6.0, 16.0, 26.0})
                pen.fill(shape::polygon({{x, -24}, {x + 6, -24}, {x + 2, -8}}), darkOf(m.skin).withAlpha(0.7));
        });
    });
    b.part("head", {-28, 50}, {-34, -38, 20, 14}, false, [&m](const Pen& pen) {
        drawHeadgear(pen, m, -4, -22, 24);
        Shape head = shape::roundedPolygon(
            {{-30, -4}, {-26, -16}, {-12, -24}, {6, -22}, {13, -6}, {6, 10}, {-14, 10}, {-30, 4}}, 6);
        pen.draw(head, m.skin);
        pen.c.clipped(pen.s(head), [&] { pen.fill(shape::ellipse(-22, 4, 12, 7), m.accent); });
        pen.fill(shape::ellipse(-29, -4, 3.5, 3), palette::ink); // nose
        drawEyes(pen, m, {-14, -12}, {-3, -13}, 5.5);
        drawMouth(pen, m, -18, 5, 14);
    });
    b.part("leg_front", {-18, 26}, {-14, -8, 18, 30}, false, legs);
}

void skullPlan(Builder& b) {
    const MonsterLook& m = b.look;
    // The claws take no colour from the look: their bone colour is the same on every monster of
    // this plan, and only tone() sets the far one apart.
    auto claw = [](const Pen& pen) {
        pen.stroke({{0, 0}, {-10, 10}, {-18, 10}}, palette::ink, pen.ink * 2.4);
        pen.stroke({{0, 0}, {-10, 10}, {-18, 10}}, pen.tone(Color::hex(0xf1e2c0)), 4);
        for (double a : {-1.0, 0.0, 1.0}) {
            pen.stroke({{-18, 10}, {-25, 10 + a * 5}}, palette::ink, pen.ink * 1.8);
            pen.stroke({{-18, 10}, {-25, 10 + a * 5}}, pen.tone(Color::hex(0xf1e2c0)), 2.5);
        }
    };
    b.part("arm_back", {18, 44}, {-30, -6, 6, 18}, true, claw);
    b.part("body", {0, 38}, {-28, -40, 28, 34}, false, [&m](const Pen& pen) {
        Shape wisp = shape::blob(
            {{-24, -20}, {-10, -36}, {12, -34}, {24, -18}, {16, 2}, {10, 18}, {14, 30}, {0, 20}, {-8, 10}, {-20, 2}});
        // The glow goes down first and the solid wisp covers its middle, leaving only a halo
        // around the edge. The canvas works in px, so the 6 design units are multiplied by the
        // scale here.
        pen.c.glow(pen.s(wisp), m.accent.withAlpha(0.55), 6 * pen.u, 0);
        pen.draw(wisp, m.accent);
        pen.stroke({{-12, -4}, {-4, 8}}, m.accent.lighter(0.4), 3);
    });
    b.part("head", {0, 56}, {-32, -50, 32, 22}, false, [&m](const Pen& pen) {
        drawHeadgear(pen, m, 0, -40, 34);
        Shape skull = shape::circle(0, -14, 28) + shape::roundedRect(-18, 2, 30, 16, 6);
        pen.draw(skull, m.skin);
        pen.c.clipped(pen.s(skull), [&] { pen.fill(shape::ellipse(16, -28, 8, 6), darkOf(m.skin).withAlpha(0.35)); });
        // Sockets with glowing pupils, a nose and a crack.
        for (auto [x, y, r] : {std::tuple{-12.0, -12.0, 8.5}, std::tuple{7.0, -13.0, 7.5}}) {
            pen.fill(shape::ellipse(x, y, r, r * 1.05), Color::hex(0x1b1020));
            pen.c.glow(pen.s(shape::circle(x - 1, y + 1, r * 0.35)), m.eyeColour.withAlpha(0.9), 3 * pen.u, 0);
            pen.fill(shape::circle(x - 1, y + 1, r * 0.38), m.eyeColour.lighter(0.4));
        }
        pen.fill(shape::polygon({{-4, -2}, {0, -2}, {-2, 4}}), Color::hex(0x1b1020));
        pen.stroke({{6, -40}, {10, -32}, {6, -26}}, palette::ink.withAlpha(0.7), 2);
        drawMouth(pen, m, -3, 11, 22);
    });
    b.part("arm_front", {-20, 40}, {-30, -6, 6, 18}, false, claw);
}

void sproutPlan(Builder& b) {
    const MonsterLook& m = b.look;
    auto foot = [&m](const Pen& pen) { pen.draw(shape::ellipse(-3, 2, 10, 6), darkOf(m.skin)); };
    b.part("leg_back", {8, 8}, {-14, -5, 8, 9}, true, foot);
    b.part("leg_front", {-8, 8}, {-14, -5, 8, 9}, false, foot);
    b.part("body", {0, 8}, {-22, -56, 22, 4}, false, [&m](const Pen& pen) {
        Shape stem = shape::roundedPolygon({{-18, -2}, {18, -2}, {15, -52}, {-15, -52}}, 10);
        pen.draw(stem, m.skin);
        pen.c.clipped(pen.s(stem), [&] { pen.fill(shape::ellipse(8, -20, 5, 9), darkOf(m.skin).withAlpha(0.35)); });
        drawEyes(pen, m, {-9, -27}, {4, -28}, 6);
        drawMouth(pen, m, -4, -13, 12);
    });
    // The cap's joint is at 56 and its rim dips 11 below that, to about 45, while the stem rises
    // to 60. The cap thus hides the stem's top, and the eyes, centred about 35 up, stay below the
    // rim.
    b.part("head", {0, 56}, {-50, -44, 50, 14}, false, [&m](const Pen& pen) {
        Shape cap =
            shape::blob({{-47, 6}, {-40, -16}, {-22, -34}, {0, -40}, {22, -34}, {40, -16}, {47, 6}, {0, 11}}, 0.9);
        pen.draw(cap, m.accent);
        pen.c.clipped(pen.s(cap), [&] {
            for (auto [x, y, r] : {std::tuple{-24.0, -14.0, 7.0}, std::tuple{4.0, -26.0, 8.0},
                                   std::tuple{26.0, -10.0, 6.0}, std::tuple{-6.0, -4.0, 4.5}}) {
                pen.fill(shape::circle(x, y, r), palette::cream);
            }
            pen.fill(shape::ellipse(0, 9, 46, 5), m.accent.darker(0.35));
        });
        // Drawn after the cap, unlike in the other plans, so horns or ears stand on the front of
        // it instead of behind.
        drawHeadgear(pen, m, 0, -38, 30);
    });
}

// Adds the crown as a part of its own, after the plan's parts, so that it lies in front of the
// head. Without a crown in the look the rig gets no such part.
void addCrown(Builder& b, Point joint, double width) {
    if (!b.look.crown) return;
    const Color gem = b.look.crownGem;
    const double w = width * b.u, ink = b.ink;
    // The canvas is sized from drawCrown's proportions, not through part(), so the two must be
    // kept in step. A crown 42 units wide at u = 1 gets 67 x 48 px. The outer balls spread to
    // about 1.23 w, slightly more than the 1.2 w allowed here, and the margin takes up the rest.
    const int cw = static_cast<int>(std::ceil(w * 1.2 + 2 * kMargin));
    const int ch = static_cast<int>(std::ceil(w * 0.75 + 2 * kMargin));
    b.rig.add("crown", {joint.x * b.u, joint.y * b.u}, cw, ch, {cw / 2.0, ch - kMargin - w * 0.08},
              [w, gem, ink](Canvas& c) { drawCrown(c, w, gem, ink); });
}

} // namespace

// All measures are in px, not design units; drawEyes converts before calling. The glowing form is
// a tilted dark slit with a halo and a bright core on top, and it returns before the round eye is
// drawn.
void drawMonsterEye(Canvas& c, double x, double y, double r, Color iris, bool glow, double ink) {
    if (glow) {
        Shape slit = shape::ellipse(x, y, r * 1.05, r * 0.62).rotated(-12, x, y);
        c.draw(slit, Look{.fill = Color::hex(0x1b1020), .outlineWidth = ink, .gradient = 0});
        c.glow(shape::ellipse(x - r * 0.1, y, r * 0.55, r * 0.32), iris.withAlpha(0.95), r * 0.5, 0);
        c.fill(shape::ellipse(x - r * 0.1, y, r * 0.5, r * 0.3), iris.lighter(0.5));
        return;
    }
    c.draw(shape::circle(x, y, r), Look{.fill = Color::hex(0xfff6d8),
                                        .outlineWidth = ink,
                                        .gradient = 0.1,
                                        .shadeWidth = r * 0.25,
                                        .shadeAmount = 0.2});
    // The iris, pupil and highlight are shifted left, so the monster looks the way it faces. With
    // r = 10 the iris reaches about 8.6 px from the centre, which keeps a rim of white all round.
    c.fill(shape::circle(x - r * 0.3, y + r * 0.08, r * 0.55), iris);
    c.fill(shape::circle(x - r * 0.36, y + r * 0.1, r * 0.3), palette::ink);
    c.fill(shape::circle(x - r * 0.5, y - r * 0.12, r * 0.15), palette::white);
}

void drawCrown(Canvas& c, double w, Color gem, double ink) {
    const double h = w * 0.62;
    auto p = [&](double x, double y) { return Point{x * w, y * h}; };
    Shape crown = shape::roundedPolygon({p(-0.5, 0), p(-0.56, -0.78), p(-0.3, -0.45), p(-0.16, -1.0), p(0, -0.5),
                                         p(0.16, -1.0), p(0.3, -0.45), p(0.56, -0.78), p(0.5, 0)},
                                        w * 0.035);
    c.draw(crown, Look{.fill = palette::gold,
                       .outlineWidth = ink,
                       .gradient = 0.15,
                       .lightWidth = w * 0.05,
                       .lightAmount = 0.5,
                       .shadeWidth = w * 0.05,
                       .shadeAmount = 0.3,
                       .gloss = 0.5});
    // The sides flare from 0.5 w at the base to 0.56 w at 0.78 h, so at the band's upper edge,
    // 0.26 h, they are 0.52 w from the middle. That is the band's half width; change one and the
    // other has to follow.
    c.fill(shape::rect(-0.52 * w, -0.26 * h, 1.04 * w, 0.1 * h), palette::goldDeep);
    // The outer two points are lower than the inner ones, so their balls sit at 0.8 h instead of
    // 1.02 h. Comparing doubles with == works here because x takes exactly the literals in this
    // list.
    for (double x : {-0.56, -0.16, 0.16, 0.56})
        c.draw(shape::circle(x * w, (x == -0.56 || x == 0.56 ? -0.8 : -1.02) * h, w * 0.055),
               Look{.fill = palette::goldLight, .outlineWidth = ink * 0.6, .gradient = 0});
    c.draw(shape::ellipse(0, -0.16 * h - 0.08 * h, w * 0.09, w * 0.07),
           Look{.fill = gem, .outlineWidth = ink * 0.6, .gradient = 0.2, .gloss = 0.8});
}

Rig monsterRig(const MonsterLook& look) {
    Rig rig(look.name);
    // Plans are drawn 100 units tall, so a height of 150 gives 1.5 px per unit.
    const double u = look.height / 100.0;
    // The outline doesn't scale with the height, so small and large monsters share one line
    // weight. Besides the heavier line, a crown in the look also brings the brow, wider-set horns
    // and the crown part.
    const double ink = look.crown ? 5.5 : 4.5;
    Builder b{rig, look, u, ink};
    // Each crown joint is set a little below the top of that plan's head so that the crown sits
    // down on it: the flyer's ball reaches 50 + 30 = 80 and its crown is placed at 78. Move the
    // joint along with the head. A Plan value without a case would yield a rig with no parts.
    switch (look.plan) {
    case Plan::Blob:
        blobPlan(b);
        addCrown(b, {-4, 94}, 42);
        break;
    case Plan::Biped:
        bipedPlan(b);
        addCrown(b, {-6, 94}, 30);
        break;
    case Plan::Brute:
        brutePlan(b);
        addCrown(b, {-6, 96}, 26);
        break;
    case Plan::Flyer:
        flyerPlan(b);
        addCrown(b, {-2, 78}, 30);
        break;
    case Plan::Beast:
        beastPlan(b);
        addCrown(b, {-32, 72}, 30);
        break;
    case Plan::Skull:
        skullPlan(b);
        addCrown(b, {0, 94}, 34);
        break;
    case Plan::Sprout:
        sproutPlan(b);
        addCrown(b, {0, 94}, 30);
        break;
    }
    return rig;
}

} // namespace artcook

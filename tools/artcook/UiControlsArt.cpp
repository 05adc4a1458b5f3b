// Interface controls: push buttons in three colours and three states, the
// round icon button with its pause glyph, toggles, checkboxes, level pips
// and the floating joystick.

#include "ArtStyle.h"

#include <string>

namespace artcook {
namespace {

// Paints interface controls as sprites from hand-placed pixel coordinates. drawUiControls is
// handed to RegisterFamily and, given a SpriteBook, runs four group functions; each adds named
// sprites with a size and a callback that paints on a Canvas. Variants of one control share a
// routine that takes the state as an argument and keeps the base geometry in place, so swapping
// sprites does not shift the control. Layers go back to front, broadly shadow, outline, fill, then
// highlights, and reordering them would bury the earlier details.
struct ButtonColours {
    const char* name;
    Color face;
    Color lip;
};

// Pressed moves and darkens the face; Disabled keeps the geometry of Normal and changes only
// colours, shadow and sheen.
enum class ButtonState { Normal, Pressed, Disabled };

// A disabled button keeps a hint of its colour so the player knows which one it is.
Color disabledTint(Color c) { return c.mix(palette::grey, 0.78).darker(0.05); }

// Chunky push button: a face resting on a darker lip. Pressed, the face sinks
// onto the lip; the outline, shadow and lip stay so the button does not jump.
void drawButton(Canvas& c, const ButtonColours& colours, ButtonState state) {
    // The lip spans y 18 to 94 and the raised face 6 to 82, so 12 px of lip show. With a sink of 9
    // the face ends at 91 and 3 px remain. Keep the sink below lipDepth or the lip disappears.
    const double lipDepth = 12;
    const double sink = state == ButtonState::Pressed ? 9 : 0;
    Color face = colours.face, lip = colours.lip;
    if (state == ButtonState::Pressed) face = face.darker(0.08);
    if (state == ButtonState::Disabled) face = disabledTint(face), lip = disabledTint(lip);
    Shape lipShape = shape::roundedRect(10, 6 + lipDepth, 188, 76, 28);
    Shape faceShape = shape::roundedRect(10, 6 + sink, 188, 76, 28);
    // Shadow and outline use the union of both parts, so no ink line is drawn between face and
    // lip. That is also why the face's own outlineWidth is 0 below.
    Shape whole = lipShape + faceShape;
    c.softShadow(whole, state == ButtonState::Disabled ? ShadowStyle{0, 3, 5, 0.3} : kUiShadow, 4);
    c.outline(whole, palette::ink, 4);
    c.fill(lipShape, lip);
    c.draw(faceShape, Look{.fill = face,
                           .outlineWidth = 0,
                           .gradient = 0.08,
                           .lightWidth = 4,
                           .lightAmount = state == ButtonState::Disabled ? 0.15 : 0.35,
                           .shadeWidth = 4,
                           .shadeAmount = 0.15});
    // The ridge where face meets lip, and a flat sheen band that stretches cleanly.
    c.stroke(shape::line({{30, 82 + sink}, {178, 82 + sink}}), lip.darker(0.25).withAlpha(0.6), 2);
    // A disabled button goes without the sheen, which helps it look flat and inactive. The band
    // moves with the sink so it stays at the same height on the face.
    if (state != ButtonState::Disabled)
        c.fill(shape::roundedRect(26, 13 + sink, 156, 14, 7), palette::white.withAlpha(0.28));
}

void drawButtons(SpriteBook& book) {
    const ButtonColours colours[] = {
        {"orange", palette::ember, palette::emberDeep.darker(0.15)},
        {"teal", palette::teal, palette::tealDeep.darker(0.15)},
        {"grey", palette::grey, palette::greyDeep.darker(0.15)},
    };
    // Normal has an empty suffix, so the plain name is the resting sprite: ui_button_teal, then
    // ui_button_teal_pressed and ui_button_teal_disabled.
    const std::pair<ButtonState, const char*> states[] = {
        {ButtonState::Normal, ""}, {ButtonState::Pressed, "_pressed"}, {ButtonState::Disabled, "_disabled"}};
    for (const ButtonColours& colour : colours)
        for (auto [state, suffix] : states) {
            std::string name = std::string("ui_button_") + colour.name + suffix;
            // The side insets of 44 px contain the rounded corners, which end 38 px in (10 + 28),
            // and the ends of the ridge and sheen. Only the uniform 120 px between them stretches
            // sideways; widen the insets if the radius grows.
            book.add(nineSlice(name, 208, 112, 44, 52, 44, 40),
                     [&colour, state = state](Canvas& c) { drawButton(c, colour, state); });
        }
}

// Two cream bars with the ink outline, for the HUD's pause button.
Shape pauseGlyph(double cx, double cy, double h) {
    // Sizes scale with h: at h = 40 each bar is 12 wide and the gap 8.8, so the glyph spans 16.4
    // px either side of cx.
    double w = h * 0.3, gap = h * 0.22;
    return shape::roundedRect(cx - gap / 2 - w, cy - h / 2, w, h, w * 0.3) +
           shape::roundedRect(cx + gap / 2, cy - h / 2, w, h, w * 0.3);
}

void drawPauseGlyph(Canvas& c, double cx, double cy, double h) {
    Shape glyph = pauseGlyph(cx, cy, h);
    // Outline, light and shadow are fractions of h too, so the glyph keeps its look at both sizes
    // used here; the outline is 3.6 px at h = 40 and 3.96 at 44.
    c.draw(glyph, Look{.fill = palette::cream,
                       .outlineWidth = h * 0.09,
                       .gradient = 0.08,
                       .lightWidth = h * 0.05,
                       .lightAmount = 0.4,
                       .shadow = ShadowStyle{0, h * 0.05, h * 0.05, 0.35}});
}

void drawRoundButton(Canvas& c, bool pressed) {
    // The face centre moves from y 60 to 66 while the lip stays at 68, so the visible lip shrinks
    // from 8 px to 2 and the bottom edge stays put.
    const double sink = pressed ? 6 : 0;
    Shape lip = shape::circle(64, 68, 50);
    Shape face = shape::circle(64, 60 + sink, 50);
    c.softShadow(lip + face, kUiShadow, 4);
    c.outline(lip + face, palette::ink, 4);
    c.fill(lip, palette::emberDeep.darker(0.15));
    Color fill = pressed ? palette::ember.darker(0.08) : palette::ember;
    c.draw(face, Look{.fill = fill,
                      .outlineWidth = 0,
                      .gradient = 0.1,
                      .lightWidth = 5,
                      .lightAmount = 0.35,
                      .shadeWidth = 4,
                      .shadeAmount = 0.15,
                      .gloss = 0.55});
}

void drawRoundButtons(SpriteBook& book) {
    book.add(uiSprite("ui_button_round", 128, 128), [](Canvas& c) { drawRoundButton(c, false); });
    book.add(uiSprite("ui_button_round_pressed", 128, 128), [](Canvas& c) { drawRoundButton(c, true); });
    book.add(uiSprite("ui_icon_pause", 64, 64), [](Canvas& c) { drawPauseGlyph(c, 32, 31, 40); });
    book.add(uiSprite("ui_button_pause", 128, 128), [](Canvas& c) {
        drawRoundButton(c, false);
        // Centred on (64, 60), the centre of the unpressed face. On a pressed face the glyph would
        // have to move down by the same 6 px sink.
        drawPauseGlyph(c, 64, 60, 44);
    });
}

void drawToggles(SpriteBook& book) {
    // Switch: a pill track (off / on) and a knob that slides across it; the
    // knob's centre sits 32 px in from either end of the track.
    auto track = [](Canvas& c, Color fill, bool lit) {
        // The radius is half the height, so the ends are half circles centred at x 32 and 80.
        // Those are the knob's two stops, 48 px apart, counted from the sprite's edge; from the
        // pill's own edge they are 26 px in.
        Shape pill = shape::roundedRect(6, 6, 100, 52, 26);
        c.softShadow(pill, kSmallShadow, 3);
        c.outline(pill, palette::ink, 3);
        c.fill(pill, fill);
        // The inner shadow is weaker when lit, so the track colour stays bright; the off track
        // looks deeper.
        c.innerShadow(pill, palette::black.withAlpha(lit ? 0.45 : 0.7), 0, 4, 4);
        if (lit) c.fill(shape::roundedRect(20, 12, 60, 8, 4), palette::white.withAlpha(0.25));
    };
    book.add(uiSprite("ui_toggle_off", 112, 64), [&](Canvas& c) { track(c, palette::charcoalDeep, false); });
    book.add(uiSprite("ui_toggle_on", 112, 64), [&](Canvas& c) { track(c, palette::teal, true); });
    book.add(uiSprite("ui_toggle_knob", 64, 64), [](Canvas& c) {
        // A radius of 22 inside the pill's 26 leaves 4 px of track showing around the knob's outer
        // end at either stop.
        c.draw(shape::circle(32, 30, 22), Look{.fill = palette::cream,
                                               .outlineWidth = 3,
                                               .gradient = 0.1,
                                               .lightWidth = 3,
                                               .lightAmount = 0.5,
                                               .shadeWidth = 4,
                                               .shadeAmount = 0.2,
                                               .gloss = 0.6,
                                               .shadow = kSmallShadow});
    });

    // Checkbox: a recessed cream box, ticked in ember.
    auto box = [](Canvas& c, bool ticked) {
        Shape b = shape::roundedRect(8, 6, 48, 48, 12);
        c.softShadow(b, kSmallShadow, 3);
        c.outline(b, palette::ink, 3);
        c.fill(b, palette::cream);
        c.innerShadow(b, palette::tan, 0, 4, 3);
        // Both states share everything above, so ticking adds strokes without changing the box.
        if (!ticked) return;
        Shape tick = shape::line({{18, 30}, {28, 42}, {48, 14}});
        // One path is stroked three times, widest first: 13 px of ink under 7 px of ember leaves a
        // 3 px rim on each side. The thin light stroke is shifted up and left as a highlight.
        c.stroke(tick, palette::ink, 13);
        c.stroke(tick, palette::ember, 7);
        c.stroke(tick.translated(-0.8, -1.2), palette::emberLight, 2.5);
    };
    book.add(uiSprite("ui_checkbox_off", 64, 64), [&](Canvas& c) { box(c, false); });
    book.add(uiSprite("ui_checkbox_on", 64, 64), [&](Canvas& c) { box(c, true); });

    // Level pips (a talent's ranks): a dark socket, lit with an ember gem.
    auto pip = [](Canvas& c, bool on) {
        Shape d = shape::roundedPolygon({{20, 4}, {35, 19}, {20, 34}, {5, 19}}, 4);
        if (on) {
            // The glow goes down before the gem so that it shows only as a halo around it.
            c.glow(d, palette::emberLight.withAlpha(0.6), 4, 1);
            c.draw(d, Look{.fill = palette::ember,
                           .outlineWidth = 2.5,
                           .gradient = 0.15,
                           .lightWidth = 3,
                           .lightAmount = 0.5,
                           .shadeWidth = 3,
                           .shadeAmount = 0.25,
                           .gloss = 0.6});
        } else {
            // Same diamond and outline width as the lit pip, so filling a socket does not change
            // its size.
            c.draw(
                d,
                Look{.fill = palette::charcoalLight, .outline = palette::inkSoft, .outlineWidth = 2.5, .gradient = 0});
            c.crescent(d, palette::ash, -1, -1.5);
            c.innerShadow(d, palette::black.withAlpha(0.7), 0, 2.5, 2);
        }
    };
    book.add(uiSprite("ui_pip_off", 40, 40), [&](Canvas& c) { pip(c, false); });
    book.add(uiSprite("ui_pip_on", 40, 40), [&](Canvas& c) { pip(c, true); });
}

void drawJoystick(SpriteBook& book) {
    // Translucent so the fight stays visible beneath the thumb.
    book.add(uiSprite("ui_joystick_base", 280, 280), [](Canvas& c) {
        Shape disc = shape::circle(140, 140, 124);
        // The fill is faintest at the centre, alpha 0.22, and rises to 0.5 at the rim.
        c.fillRadial(disc, 140, 140, 124, palette::charcoalDeep.withAlpha(0.22), palette::charcoalDeep.withAlpha(0.5));
        c.stroke(shape::circle(140, 140, 124), palette::ink.withAlpha(0.45), 9);
        c.stroke(shape::circle(140, 140, 124), palette::cream.withAlpha(0.7), 4.5);
        c.stroke(shape::circle(140, 140, 96), palette::cream.withAlpha(0.18), 2);
        // Chevrons pointing out along the four axes.
        for (int i = 0; i < 4; ++i) {
            // The tip lies 108 px from the centre and the arms start 96 px out along the axis,
            // which keeps the chevron between the inner ring (96) and the rim (124). Quarter turns
            // about the disc's centre give the other three.
            Shape chevron = shape::line({{128, 44}, {140, 32}, {152, 44}}).rotated(90.0 * i, 140, 140);
            c.stroke(chevron, palette::ink.withAlpha(0.35), 8);
            c.stroke(chevron, palette::cream.withAlpha(0.65), 4);
        }
    });
    book.add(uiSprite("ui_joystick_knob", 128, 128), [](Canvas& c) {
        Shape knob = shape::circle(64, 62, 48);
        c.softShadow(knob, ShadowStyle{0, 5, 8, 0.4}, 3);
        c.outline(knob, palette::ink.withAlpha(0.7), 3);
        // The gradient is centred up and left of the knob's own centre (64, 62), so the light
        // seems to come from that side, matching the gloss spot.
        c.fillRadial(knob, 52, 48, 64, palette::cream.withAlpha(0.95), palette::creamShade.withAlpha(0.85));
        c.crescent(knob, palette::white.withAlpha(0.6), 3, 4);
        c.stroke(shape::circle(64, 62, 34), palette::ember.withAlpha(0.85), 4);
        c.gloss(knob, shape::ellipse(46, 40, 14, 8).rotated(-35, 46, 40), 0.7);
    });
}

void drawUiControls(SpriteBook& book) {
    drawButtons(book);
    drawRoundButtons(book);
    drawToggles(book);
    drawJoystick(book);
}

// Constructing this object passes the family name and draw function to RegisterFamily, so nothing
// here calls drawUiControls directly. The unnamed namespace lets other family files reuse the
// name.
const RegisterFamily registered("ui_controls", &drawUiControls);

} // namespace
} // namespace artcook

// Interface skin: panels, the title ribbon, cells, scrollbar, progress bars
// and the white pixel. Most pieces are nine-slice: everything that varies
// (corners, bevels, studs) lives inside the insets and the centre is flat.

#include "ArtStyle.h"

namespace artcook {
namespace {

void drawDarkPanel(SpriteBook& book) {
    // 160 px: 10 px of margin on the sides, 8 above, 14 below for the shadow.
    book.add(nineSlice("ui_panel_dark", 160, 160, 48, 48, 48, 48), [](Canvas& c) {
        Shape body = shape::roundedRect(10, 8, 140, 138, 30);
        c.draw(body, Look{.fill = palette::charcoal,
                          .outlineWidth = 4,
                          .gradient = 0,
                          .lightWidth = 5,
                          .lightAmount = 0.14,
                          .shadeWidth = 6,
                          .shadeAmount = 0.35,
                          .shadow = ShadowStyle{0, 7, 9, 0.55}});
        // Warm glow under the top edge, flat across so it stretches cleanly.
        c.clipped(body, [&] {
            c.fillVertical(shape::rect(0, 12, 160, 34), palette::charcoalLight.withAlpha(0.45),
                           palette::charcoal.withAlpha(0));
        });
        // Ember inlay line and corner studs.
        c.stroke(shape::roundedRect(20, 18, 120, 118, 21), palette::emberDeep.withAlpha(0.9), 2.5);
        for (Point p : {Point{27, 25}, Point{133, 25}, Point{27, 129}, Point{133, 129}}) {
            c.draw(shape::circle(p.x, p.y, 4), Look{.fill = palette::ember,
                                                    .outlineWidth = 1.5,
                                                    .gradient = 0.2,
                                                    .lightWidth = 1.5,
                                                    .lightAmount = 0.5});
        }
    });
}

void drawLightPanel(SpriteBook& book) {
    // A recessed cream card for text inside the dark panel.
    book.add(nineSlice("ui_panel_light", 112, 112, 32, 32, 32, 32), [](Canvas& c) {
        Shape body = shape::roundedRect(6, 5, 100, 101, 20);
        c.outline(body, palette::inkSoft, 3);
        c.fill(body, palette::cream);
        c.innerShadow(body, palette::tan.withAlpha(0.85), 0, 5, 4);
        c.crescent(body, palette::creamShade.lighter(0.2), 0, -3);
    });
}

void drawRibbon(SpriteBook& book) {
    // Title banner: the band stretches sideways, the folded tails stay in the insets.
    book.add(nineSlice("ui_ribbon", 320, 112, 96, 44, 96, 40), [](Canvas& c) {
        const Color tail = palette::emberDeep;
        const Color fold = palette::emberDeep.darker(0.55);
        Shape leftTail = shape::polygon({{6, 36}, {66, 36}, {66, 98}, {6, 98}, {28, 67}});
        Shape rightTail = shape::polygon({{314, 36}, {254, 36}, {254, 98}, {314, 98}, {292, 67}});
        Shape leftFold = shape::polygon({{40, 76}, {66, 76}, {66, 98}});
        Shape rightFold = shape::polygon({{280, 76}, {254, 76}, {254, 98}});
        Shape band = shape::roundedRect(40, 14, 240, 62, 6);
        Shape all = leftTail + rightTail + band + leftFold + rightFold;
        c.softShadow(all, kUiShadow, 4);
        c.outline(all, palette::ink, 4);
        for (const Shape* t : {&leftTail, &rightTail})
            c.draw(*t, Look{.fill = tail, .outlineWidth = 0, .gradient = 0.08, .lightWidth = 3, .lightAmount = 0.2});
        c.fill(leftFold, fold);
        c.fill(rightFold, fold);
        c.outline(band, palette::ink, 4);
        c.draw(band, Look{.fill = palette::ember,
                          .outlineWidth = 0,
                          .gradient = 0.12,
                          .lightWidth = 5,
                          .lightAmount = 0.4,
                          .shadeWidth = 6,
                          .shadeAmount = 0.3});
        // Sheen along the top and a stitched seam near each edge.
        c.fill(shape::roundedRect(46, 20, 228, 10, 5), palette::white.withAlpha(0.22));
        c.stroke(shape::line({{40, 65}, {280, 65}}), palette::emberDeep.withAlpha(0.8), 2, CAIRO_LINE_CAP_BUTT);
    });
}

struct CellColours {
    Color frame;
    Color well;
};

void drawCell(Canvas& c, const CellColours& colours) {
    Shape body = shape::roundedRect(8, 6, 128, 124, 22);
    c.draw(body, Look{.fill = colours.frame,
                      .outlineWidth = 4,
                      .gradient = 0,
                      .lightWidth = 5,
                      .lightAmount = 0.3,
                      .shadeWidth = 7,
                      .shadeAmount = 0.35,
                      .shadow = kSmallShadow});
    Shape well = shape::roundedRect(18, 17, 108, 98, 14);
    c.fill(well, colours.well);
    c.innerShadow(well, palette::black.withAlpha(0.55), 0, 4, 4);
}

void drawCells(SpriteBook& book) {
    book.add(nineSlice("ui_cell", 144, 144, 40, 40, 40, 40), [](Canvas& c) {
        drawCell(c, {palette::charcoalLight, palette::charcoal.darker(0.1)});
    });
    book.add(nineSlice("ui_cell_selected", 144, 144, 40, 40, 40, 40), [](Canvas& c) {
        drawCell(c, {palette::ember, Color::hex(0x5e3a2a)});
    });
    book.add(nineSlice("ui_cell_locked", 144, 144, 40, 40, 40, 40), [](Canvas& c) {
        drawCell(c, {palette::greyDeep, palette::greyDeep.darker(0.35)});
    });
    // Laid over a cell to mark the choice: 12 px larger than the cell on every side.
    book.add(nineSlice("ui_cell_highlight", 168, 168, 52, 52, 52, 52), [](Canvas& c) {
        Shape outer = shape::roundedRect(12, 8, 144, 144, 30);
        c.glow(outer, palette::flame.withAlpha(0.8), 8, 2);
        // Cut the inside clear again so only the ring and its halo remain.
        c.clipped(shape::roundedRect(22, 18, 124, 124, 20), [&] {
            cairo_set_operator(c.cr(), CAIRO_OPERATOR_CLEAR);
            cairo_paint(c.cr());
        });
        c.stroke(outer, palette::ink, 10);
        c.stroke(outer, palette::gold, 5);
        c.stroke(outer.translated(-0.8, -0.8), palette::goldLight.withAlpha(0.8), 1.5);
    });
}

void drawScrollbar(SpriteBook& book) {
    book.add(nineSlice("ui_scrollbar_track", 28, 120, 14, 14, 14, 14), [](Canvas& c) {
        Shape track = shape::roundedRect(4, 4, 20, 112, 10);
        c.outline(track, palette::ink.withAlpha(0.9), 2.5);
        c.fill(track, palette::charcoalDeep);
        c.innerShadow(track, palette::black.withAlpha(0.7), 1, 3, 3);
    });
    book.add(nineSlice("ui_scrollbar_handle", 28, 96, 14, 16, 14, 14), [](Canvas& c) {
        Shape handle = shape::roundedRect(4, 3, 20, 88, 10);
        c.draw(handle, Look{.fill = palette::ember,
                            .outlineWidth = 2.5,
                            .gradient = 0,
                            .lightWidth = 3,
                            .lightAmount = 0.45,
                            .shadeWidth = 3,
                            .shadeAmount = 0.3,
                            .shadow = ShadowStyle{0, 2, 2, 0.5}});
    });
}

// Bar fills sit in their frame's channel; their rounded ends live in the insets.
void drawBarFill(Canvas& c, double x, double y, double w, double h, Color top, Color bottom) {
    Shape fill = shape::roundedRect(x, y, w, h, h / 2);
    c.fillVertical(fill, top, bottom);
    c.crescent(fill, bottom.darker(0.3), 0, -h * 0.18);
    c.fill(shape::roundedRect(x + h * 0.35, y + h * 0.14, w - h * 0.7, h * 0.26, h * 0.13),
           palette::white.withAlpha(0.45));
    c.stroke(fill, bottom.darker(0.45).withAlpha(0.8), 1.2);
}

void drawBars(SpriteBook& book) {
    // The big frame's channel is inset 9 px from the left/right and 8 px from
    // the top: its fill goes at (9, 8) with the frame's width - 18 and 28 px high.
    book.add(nineSlice("ui_bar_frame", 96, 48, 24, 20, 24, 20), [](Canvas& c) {
        Shape body = shape::roundedRect(5, 4, 86, 36, 18);
        c.draw(body, Look{.fill = palette::charcoalLight,
                          .outlineWidth = 3,
                          .gradient = 0,
                          .lightWidth = 2,
                          .lightAmount = 0.3,
                          .shadow = kSmallShadow});
        Shape channel = shape::roundedRect(9, 8, 78, 28, 14);
        c.fill(channel, palette::charcoalDeep.darker(0.2));
        c.innerShadow(channel, palette::black.withAlpha(0.8), 0, 3, 3);
    });
    struct Fill {
        const char* name;
        Color top, bottom;
    };
    for (const Fill& f : {Fill{"ui_bar_fill_exp", palette::expCyan, palette::expBlue},
                          Fill{"ui_bar_fill_health", palette::healthPink, palette::healthRed},
                          Fill{"ui_bar_fill_gold", palette::goldLight, palette::goldDeep}}) {
        book.add(nineSlice(f.name, 64, 28, 14, 13, 14, 13),
                 [&f](Canvas& c) { drawBarFill(c, 0.5, 0.5, 63, 27, f.top, f.bottom); });
    }
    // The hero's little health bar lives in the world (ppu 128, 72 px = 0.56
    // units wide). Its fill goes at (5, 5), frame width - 10, 8 px high.
    SpriteInfo frame = nineSlice("ui_hpbar_frame", 72, 20, 9, 9, 9, 9);
    frame.ppu = kWorldPpu;
    book.add(frame, [](Canvas& c) {
        Shape body = shape::roundedRect(3, 3, 66, 12, 6);
        c.softShadow(body, ShadowStyle{0, 1.5, 1.5, 0.5}, 2);
        c.outline(body, palette::ink, 2);
        c.fill(body, palette::charcoalDeep);
        c.innerShadow(body, palette::black.withAlpha(0.8), 0, 1.5, 1.5);
    });
    SpriteInfo fill = nineSlice("ui_hpbar_fill", 32, 8, 4, 3, 4, 3);
    fill.ppu = kWorldPpu;
    book.add(fill, [](Canvas& c) {
        Shape bar = shape::roundedRect(0, 0, 32, 8, 4);
        c.fillVertical(bar, palette::healthPink, palette::healthRed);
        c.fill(shape::roundedRect(3, 1.2, 26, 2.2, 1.1), palette::white.withAlpha(0.5));
    });
}

void drawWhite(SpriteBook& book) {
    book.add(uiSprite("ui_white", 8, 8), [](Canvas& c) { c.fill(shape::rect(0, 0, 8, 8), palette::white); });
}

void drawUiSkin(SpriteBook& book) {
    drawDarkPanel(book);
    drawLightPanel(book);
    drawRibbon(book);
    drawCells(book);
    drawScrollbar(book);
    drawBars(book);
    drawWhite(book);
}

const RegisterFamily registered("ui_skin", &drawUiSkin);

} // namespace
} // namespace artcook

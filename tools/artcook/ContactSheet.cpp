/*
 * Paints the book's previews and sprites on one wide PNG, then saves each preview as its own file.
 * measure turns a sprite into an Entry with its scale and cell size, a small shelf layout gives
 * the cells their positions, and drawEntry paints from the same Entry, so both must agree on the
 * box sums. Layout has to finish before drawing because the sheet's height comes from it.
 * Stretched demos and preview items share drawNineSlice. A PNG that cannot be written, or a
 * preview item naming an unknown sprite, ends in a runtime_error.
 */
#include "ContactSheet.h"

#include "Text.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace artcook {
namespace {

constexpr int kSheetWidth = 2400;
constexpr int kMargin = 24;
constexpr int kGap = 12;
constexpr int kLabelHeight = 34;
constexpr double kMaxShown = 220;

const Color kMidGrey = Color::hex(0x808080);
const Color kDark = Color::hex(0x1c1a22);
const Color kSheet = Color::hex(0x2e2e33);

// Draws `surface` (w x h) into the rectangle (x, y, dw, dh), stretching only
// the middle of each nine-slice band.
void drawNineSlice(cairo_t* cr, cairo_surface_t* surface, const SpriteInfo& info, double x, double y, double dw,
                   double dh) {
    const double w = info.width, h = info.height;
    double l = 0, b = 0, r = 0, t = 0;
    // The border array is ordered left, bottom, right, top. Without a border the insets stay 0, so
    // the outer bands are empty and the middle band stretches the whole picture.
    if (info.border) {
        l = (*info.border)[0], b = (*info.border)[1], r = (*info.border)[2], t = (*info.border)[3];
    }
    // Shrink the insets when the target is smaller than the corners.
    double sx = std::min(1.0, dw / std::max(1.0, l + r)), sy = std::min(1.0, dh / std::max(1.0, t + b));
    const double src[3][2] = {{0, l}, {l, w - r}, {w - r, w}};
    const double srcY[3][2] = {{0, t}, {t, h - b}, {h - b, h}};
    // With insets l = r = 20 and dw = 30, sx is 0.75: both corners shrink to 15 px and the middle
    // is left with no width.
    const double dst[3][2] = {{x, x + l * sx}, {x + l * sx, x + dw - r * sx}, {x + dw - r * sx, x + dw}};
    const double dstY[3][2] = {{y, y + t * sy}, {y + t * sy, y + dh - b * sy}, {y + dh - b * sy, y + dh}};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            double sw = src[col][1] - src[col][0], sh = srcY[row][1] - srcY[row][0];
            double ow = dst[col][1] - dst[col][0], oh = dstY[row][1] - dstY[row][0];
            // Skipping empty bands also keeps the scale below from dividing by zero.
            if (sw <= 0 || sh <= 0 || ow <= 0 || oh <= 0) continue;
            cairo_save(cr);
            // Hard clip edges: antialiased ones would leave faint seams between pieces.
            cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
            cairo_rectangle(cr, dst[col][0], dstY[row][0], ow, oh);
            cairo_clip(cr);
            cairo_translate(cr, dst[col][0], dstY[row][0]);
            cairo_scale(cr, ow / sw, oh / sh);
            // The origin is now the piece's top-left corner, so moving the picture back by the
            // band's start puts the wanted pixels under the clip.
            cairo_set_source_surface(cr, surface, -src[col][0], -srcY[row][0]);
            cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
            cairo_paint(cr);
            cairo_restore(cr);
        }
}

void label(cairo_t* cr, const std::string& text, double x, double y, double size, Color c) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    c.apply(cr);
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, text.c_str());
}

void box(cairo_t* cr, double x, double y, double w, double h, Color c) {
    c.apply(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
}

struct Entry {
    // Borrowed, so the sprite given to measure must outlive the Entry.
    const Sprite* sprite;
    double scale;
    double shownW, shownH;     // natural size on the sheet
    double stretchW, stretchH; // nine-slice demo size, 0 when none
    double cellW, cellH;
};

Entry measure(const Sprite& s) {
    const SpriteInfo& info = s.info;
    double biggest = std::max(info.width, info.height);
    // A 440 px sprite is shown at 0.5, a 30 px one is doubled, and sizes from 40 to 220 stay at 1.
    double scale = biggest > kMaxShown ? kMaxShown / biggest : (biggest < 40 ? 2.0 : 1.0);
    Entry e{&s, scale, info.width * scale, info.height * scale, 0, 0, 0, 0};
    if (info.border) {
        e.stretchW = std::min(kMaxShown * 1.6, info.width * scale * 2.2);
        e.stretchH = std::min(kMaxShown, info.height * scale * 1.5);
    }
    double boxW = e.shownW + 2 * kGap, boxH = std::max(e.shownH, e.stretchH) + 2 * kGap;
    // A bordered 96 x 96 sprite gets two 120 px boxes plus a 211.2 px demo with 24 px of gaps,
    // 475.2 px in total; the floor of 180 keeps room for the labels under tiny sprites.
    e.cellW = std::max(2 * boxW + (e.stretchW > 0 ? e.stretchW + 2 * kGap : 0), 180.0);
    e.cellH = boxH + kLabelHeight;
    return e;
}

void drawEntry(cairo_t* cr, const Entry& e, double x, double y) {
    const SpriteInfo& info = e.sprite->info;
    cairo_surface_t* surface = e.sprite->surface.get();
    // Must repeat measure's sums: cellH minus the label strip gives back the box height, which
    // already allows for a taller stretched demo.
    double boxW = e.shownW + 2 * kGap, boxH = e.cellH - kLabelHeight;
    Color grounds[2] = {kMidGrey, kDark};
    for (int i = 0; i < 2; ++i) {
        double bx = x + i * boxW;
        box(cr, bx, y, boxW, boxH, grounds[i]);
        cairo_save(cr);
        cairo_translate(cr, bx + kGap, y + (boxH - e.shownH) / 2);
        cairo_scale(cr, e.scale, e.scale);
        cairo_set_source_surface(cr, surface, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), e.scale > 1 ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD);
        cairo_paint(cr);
        cairo_restore(cr);
    }
    if (e.stretchW > 0) {
        double bx = x + 2 * boxW, bw = e.stretchW + 2 * kGap;
        box(cr, bx, y, bw, boxH, kMidGrey.mix(kDark, 0.5));
        cairo_save(cr);
        cairo_translate(cr, bx + kGap, y + (boxH - e.stretchH) / 2);
        cairo_scale(cr, e.scale, e.scale);
        // The target is divided by the scale because the context is already scaled; this way the
        // corners appear at the same scale as in the plain picture beside it.
        drawNineSlice(cr, surface, info, 0, 0, e.stretchW / e.scale, e.stretchH / e.scale);
        cairo_restore(cr);
    }
    std::string size = std::to_string(info.width) + "x" + std::to_string(info.height);
    if (e.scale != 1) size += e.scale > 1 ? " (shown x2)" : " (shown smaller)";
    label(cr, info.name, x, y + boxH + 15, 14, palette::cream);
    label(cr, size, x, y + boxH + 30, 11, palette::greyLight);
}

void drawPreview(cairo_t* cr, const SpriteBook& book, const Preview& p, double x, double y) {
    box(cr, x, y, p.width, p.height, p.background);
    cairo_save(cr);
    cairo_rectangle(cr, x, y, p.width, p.height);
    cairo_clip(cr);
    for (const PreviewItem& item : p.items) {
        const Sprite* s = book.find(item.sprite);
        if (!s) throw std::runtime_error("preview '" + p.title + "' uses unknown sprite '" + item.sprite + "'");
        const SpriteInfo& info = s->info;
        double w = item.width > 0 ? item.width : info.width;
        double h = item.height > 0 ? item.height : info.height;
        cairo_save(cr);
        cairo_translate(cr, x + item.x, y + item.y);
        // Transforms reach the picture from the last call back: the pivot moves to the origin,
        // scaling and mirroring happen around it, then it lands on the item's position. pivotY
        // counts up from the bottom, so pivot (0.5, 0) on 100 x 120 shifts by (-50, -120).
        cairo_scale(cr, item.scale * (item.flipX ? -1 : 1), item.scale);
        cairo_translate(cr, -info.pivotX * w, -(1 - info.pivotY) * h);
        drawNineSlice(cr, s->surface.get(), info, 0, 0, w, h);
        cairo_restore(cr);
    }
    cairo_restore(cr);
    label(cr, p.title, x + 10, y + 24, 18, palette::cream);
}

} // namespace

void writeContactSheet(const SpriteBook& book, const std::filesystem::path& path) {
    // Lay out first (previews in one shelf, then sprites in shelves), then draw.
    struct Placed {
        double x, y;
    };
    double cursorX = kMargin, cursorY = kMargin + 40, shelf = 0;
    auto place = [&](double w, double h) {
        // Wraps when the right edge would pass 2376. An item wider than the sheet stays put if it
        // already starts at the margin, since a new shelf would not help it.
        if (cursorX + w > kSheetWidth - kMargin && cursorX > kMargin) {
            cursorX = kMargin;
            cursorY += shelf + kGap * 2;
            shelf = 0;
        }
        Placed at{cursorX, cursorY};
        cursorX += w + kGap * 2;
        shelf = std::max(shelf, h);
        return at;
    };
    std::vector<Placed> previewAt;
    for (const Preview& p : book.previews()) previewAt.push_back(place(p.width, p.height));
    cursorX = kSheetWidth; // sprites start on a fresh shelf
    std::vector<Entry> entries;
    std::vector<Placed> entryAt;
    for (const Sprite& s : book.sprites()) {
        entries.push_back(measure(s));
        entryAt.push_back(place(entries.back().cellW, entries.back().cellH));
    }
    // The last shelf's height is not yet in cursorY, so it is added here.
    const int height = static_cast<int>(std::ceil(cursorY + shelf + kMargin));

    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSheetWidth, height);
    cairo_t* cr = cairo_create(sheet);
    box(cr, 0, 0, kSheetWidth, height, kSheet);
    label(cr, "Cinderfallow art: " + std::to_string(book.sprites().size()) + " sprites", kMargin, kMargin + 20, 22,
          palette::emberLight);
    for (size_t i = 0; i < book.previews().size(); ++i)
        drawPreview(cr, book, book.previews()[i], previewAt[i].x, previewAt[i].y);
    for (size_t i = 0; i < entries.size(); ++i) drawEntry(cr, entries[i], entryAt[i].x, entryAt[i].y);
    cairo_destroy(cr);
    cairo_status_t status = cairo_surface_write_to_png(sheet, path.string().c_str());
    // The surface is released before the check so the throw does not leak it.
    cairo_surface_destroy(sheet);
    if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot write " + path.string());

    // Each preview also on its own, at full size, to judge one at a time.
    for (size_t i = 0; i < book.previews().size(); ++i) {
        const Preview& p = book.previews()[i];
        cairo_surface_t* one = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, p.width, p.height);
        cairo_t* pcr = cairo_create(one);
        drawPreview(pcr, book, p, 0, 0);
        cairo_destroy(pcr);
        const std::filesystem::path file = path.parent_path() / ("contact_preview_" + std::to_string(i) + ".png");
        status = cairo_surface_write_to_png(one, file.string().c_str());
        cairo_surface_destroy(one);
        if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot write " + file.string());
    }
}

} // namespace artcook

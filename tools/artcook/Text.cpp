/*
 * Turns text into glyph outlines through Cairo's font calls. The ink extents are measured when a
 * shape is made, and replay selects the same font again so the centring fits.
 */
#include "Text.h"

#include <cairo.h>

namespace artcook {
namespace {

constexpr const char* kFamily = "DejaVu Sans";

void selectFont(cairo_t* cr, double size, bool bold) {
    cairo_select_font_face(cr, kFamily, CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
}

cairo_text_extents_t extentsOf(const std::string& text, double size, bool bold) {
    // Measuring only needs a context, so one pixel is enough.
    cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* cr = cairo_create(scratch);
    selectFont(cr, size, bold);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    cairo_destroy(cr);
    cairo_surface_destroy(scratch);
    return e;
}

} // namespace

TextBox measureText(const std::string& text, double size, bool bold) {
    cairo_text_extents_t e = extentsOf(text, size, bold);
    return {e.width, e.height};
}

Shape textShape(const std::string& text, double size, double cx, double cy, bool bold, double slant) {
    cairo_text_extents_t e = extentsOf(text, size, bold);
    return Shape([=](cairo_t* cr) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        if (slant != 0) {
            cairo_matrix_t shear;
            // Gives x - slant * y: at 0.2, a point 10 px above the centre moves 2 px right.
            cairo_matrix_init(&shear, 1, 0, -slant, 1, 0, 0);
            cairo_transform(cr, &shear);
        }
        selectFont(cr, size, bold);
        // Bearings lead from the pen origin to the ink. With y_bearing -20 and height 20 the
        // baseline goes 10 below the centre.
        cairo_move_to(cr, -e.x_bearing - e.width / 2, -e.y_bearing - e.height / 2);
        cairo_text_path(cr, text.c_str());
        cairo_restore(cr);
    });
}

} // namespace artcook

/*
 * Draws shapes on a Cairo image surface, either by filling and stroking the path directly or, for
 * soft effects, through an alpha mask as large as the canvas that is blurred and then painted with
 * a colour. Masks are in device pixels while offsets and blur sizes are in user units, so the
 * current matrix is copied into the mask and its scale applied to the blur. The draw method stacks
 * these effects from back to front.
 */
#include "Canvas.h"

#include "Blur.h"

#include <cmath>
#include <stdexcept>

namespace artcook {

Canvas::Canvas(int width, int height) : _width(width), _height(height) {
    _surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    if (cairo_surface_status(_surface) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot create a " + std::to_string(width) + "x" + std::to_string(height) + " canvas");
    _cr = cairo_create(_surface);
    cairo_set_line_join(_cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(_cr, CAIRO_LINE_CAP_ROUND);
}

Canvas::~Canvas() {
    cairo_destroy(_cr);
    if (_surface) cairo_surface_destroy(_surface);
}

// The null keeps the destructor from releasing what the caller now owns. Make this the last call:
// the context still points at the same surface, so later drawing would alter the picture handed
// out.
cairo_surface_t* Canvas::takeSurface() {
    cairo_surface_flush(_surface);
    cairo_surface_t* s = _surface;
    _surface = nullptr;
    return s;
}

void Canvas::draw(const Shape& s, const Look& look) {
    // The shadow is spread by the outline's width so that it matches the outlined shape, not just
    // its fill.
    if (look.shadow) softShadow(s, *look.shadow, look.outlineWidth);
    if (look.outlineWidth > 0) outline(s, look.outline, look.outlineWidth);
    if (look.gradient > 0)
        fillVertical(s, look.fill.lighter(look.gradient), look.fill.darker(look.gradient));
    else
        fill(s, look.fill);
    // Moving the cut-out up and left leaves shade at the bottom right: shadeWidth 8 moves it by
    // (-4.8, -8). Light comes after and so lies on top where the two cross.
    if (look.shadeWidth > 0) crescent(s, look.fill.darker(look.shadeAmount), -look.shadeWidth * 0.6, -look.shadeWidth);
    if (look.lightWidth > 0) crescent(s, look.fill.lighter(look.lightAmount), look.lightWidth * 0.6, look.lightWidth);
    if (look.gloss > 0) {
        double x1, y1, x2, y2;
        s.set(_cr);
        cairo_fill_extents(_cr, &x1, &y1, &x2, &y2);
        cairo_new_path(_cr);
        double w = x2 - x1, h = y2 - y1;
        gloss(
            s,
            shape::ellipse(x1 + w * 0.32, y1 + h * 0.24, w * 0.18, h * 0.11).rotated(-30, x1 + w * 0.32, y1 + h * 0.24),
            look.gloss);
    }
}

void Canvas::fill(const Shape& s, Color c) {
    s.set(_cr);
    c.apply(_cr);
    cairo_fill(_cr);
}

void Canvas::fillVertical(const Shape& s, Color top, Color bottom) {
    double x1, y1, x2, y2;
    s.set(_cr);
    cairo_fill_extents(_cr, &x1, &y1, &x2, &y2);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y1, 0, y2);
    cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(_cr, p);
    cairo_fill(_cr);
    cairo_pattern_destroy(p);
}

void Canvas::fillRadial(const Shape& s, double cx, double cy, double r, Color inner, Color outer) {
    s.set(_cr);
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(p, 0, inner.r, inner.g, inner.b, inner.a);
    cairo_pattern_add_color_stop_rgba(p, 1, outer.r, outer.g, outer.b, outer.a);
    cairo_set_source(_cr, p);
    cairo_fill(_cr);
    cairo_pattern_destroy(p);
}

// The interior is filled in the same colour, so a shape with another fill must have it painted
// afterwards, as draw does; that fill covers the inner half of the stroke.
void Canvas::outline(const Shape& s, Color c, double width) {
    s.set(_cr);
    c.apply(_cr);
    cairo_set_line_width(_cr, width * 2);
    cairo_stroke_preserve(_cr);
    cairo_fill(_cr);
}

void Canvas::stroke(const Shape& s, Color c, double width, cairo_line_cap_t cap) {
    cairo_save(_cr);
    s.set(_cr);
    c.apply(_cr);
    cairo_set_line_width(_cr, width);
    cairo_set_line_cap(_cr, cap);
    cairo_stroke(_cr);
    cairo_restore(_cr);
}

// The root of the determinant is a mean scale when the axes differ: scaling by 2 and 8 gives 4.
// The absolute value allows for mirrored drawing.
double Canvas::deviceScale() const {
    cairo_matrix_t m;
    cairo_get_matrix(_cr, &m);
    return std::sqrt(std::fabs(m.xx * m.yy - m.xy * m.yx));
}

// The copied matrix lines the mask up with the canvas, and the offset applied after it is in user
// units. The caller must destroy the mask.
cairo_surface_t* Canvas::silhouette(const Shape& s, double dx, double dy, double spread) const {
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, _width, _height);
    cairo_t* m = cairo_create(mask);
    cairo_matrix_t matrix;
    cairo_get_matrix(_cr, &matrix);
    cairo_set_matrix(m, &matrix);
    cairo_translate(m, dx, dy);
    s.set(m);
    cairo_set_source_rgba(m, 0, 0, 0, 1);
    if (spread > 0) {
        cairo_set_line_join(m, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_width(m, spread * 2);
        cairo_stroke_preserve(m);
    }
    cairo_fill(m);
    cairo_destroy(m);
    return mask;
}

void Canvas::paintMask(cairo_surface_t* mask, Color c) {
    cairo_save(_cr);
    // The mask is already in device pixels, so the matrix must not apply twice. The clip stays in
    // force, which innerShadow and gloss rely on.
    cairo_identity_matrix(_cr);
    c.apply(_cr);
    cairo_mask_surface(_cr, mask, 0, 0);
    cairo_restore(_cr);
}

void Canvas::softShadow(const Shape& s, const ShadowStyle& style, double spread) {
    cairo_surface_t* mask = silhouette(s, style.dx, style.dy, spread);
    blurAlpha(mask, style.blur * deviceScale());
    paintMask(mask, style.color.withAlpha(style.alpha));
    cairo_surface_destroy(mask);
}

// The halo also covers the shape's own area, so draw the shape after it or it will be tinted.
void Canvas::glow(const Shape& s, Color c, double blur, double spread) {
    cairo_surface_t* mask = silhouette(s, 0, 0, spread);
    blurAlpha(mask, blur * deviceScale());
    paintMask(mask, c);
    cairo_surface_destroy(mask);
}

void Canvas::innerShadow(const Shape& s, Color c, double dx, double dy, double blur) {
    // The outside of the shape, moved, blurred and clipped to the inside.
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, _width, _height);
    cairo_t* m = cairo_create(mask);
    cairo_set_source_rgba(m, 0, 0, 0, 1);
    cairo_paint(m);
    cairo_matrix_t matrix;
    cairo_get_matrix(_cr, &matrix);
    cairo_set_matrix(m, &matrix);
    cairo_translate(m, dx, dy);
    // Clearing the moved shape out of a solid mask leaves its outside; with dy = 4, a band 4 units
    // deep remains along the inner top edge before the blur.
    cairo_set_operator(m, CAIRO_OPERATOR_CLEAR);
    s.set(m);
    cairo_fill(m);
    cairo_destroy(m);
    blurAlpha(mask, blur * deviceScale());
    clipped(s, [&] { paintMask(mask, c); });
    cairo_surface_destroy(mask);
}

void Canvas::crescent(const Shape& s, Color c, double dx, double dy) {
    clipped(s, [&] {
        // The group confines the clearing to a temporary layer; done straight on the canvas, it
        // would erase what is already drawn there. Popping the group also restores the normal
        // operator for the final paint.
        cairo_push_group(_cr);
        c.apply(_cr);
        cairo_paint(_cr);
        cairo_set_operator(_cr, CAIRO_OPERATOR_CLEAR);
        s.translated(dx, dy).set(_cr);
        cairo_fill(_cr);
        cairo_pop_group_to_source(_cr);
        cairo_paint(_cr);
    });
}

void Canvas::gloss(const Shape& clip, const Shape& spot, double alpha) {
    clipped(clip, [&] {
        cairo_surface_t* mask = silhouette(spot, 0, 0, 0);
        // Below a device scale of 1/3 the radius drops under 0.5 and blurAlpha leaves the spot
        // sharp.
        blurAlpha(mask, 1.5 * deviceScale());
        paintMask(mask, palette::white.withAlpha(alpha));
        cairo_surface_destroy(mask);
    });
}

} // namespace artcook

#pragma once
// The drawing toolkit every family uses: a transparent ARGB32 canvas with the
// house style built in. A "look" bundles what makes a shape ours: a dark
// outline, a soft drop shadow, a gentle top-to-bottom gradient and crescents
// of light (top-left) and shade (bottom-right).

#include "Color.h"
#include "Palette.h"
#include "Shape.h"

#include <cairo.h>
#include <optional>

namespace artcook {

struct ShadowStyle {
    double dx = 0;
    double dy = 4;
    double blur = 6;
    double alpha = 0.45;
    Color color = Color::hex(0x120a0a);
};

struct Look {
    Color fill;
    Color outline = palette::ink;
    double outlineWidth = 3; // px outside the shape; 0 for none
    double gradient = 0.10;  // top lighter / bottom darker by this much; 0 keeps nine-slice centres flat
    double lightWidth = 0;   // px of the top-left light crescent
    double lightAmount = 0.35;
    double shadeWidth = 0; // px of the bottom-right shade crescent
    double shadeAmount = 0.25;
    double gloss = 0; // alpha of the specular spot near the top-left
    std::optional<ShadowStyle> shadow;
};

class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return _cr; }
    int width() const { return _width; }
    int height() const { return _height; }
    // Hands the finished picture to the caller, who must destroy it.
    cairo_surface_t* takeSurface();

    // The whole house style in one call: shadow, outline, fill, light, shade, gloss.
    void draw(const Shape& s, const Look& look);

    void fill(const Shape& s, Color c);
    // Linear gradient across the shape's extents, top to bottom.
    void fillVertical(const Shape& s, Color top, Color bottom);
    // Radial gradient centred at (cx, cy) in user space.
    void fillRadial(const Shape& s, double cx, double cy, double r, Color inner, Color outer);
    // A ring of `width` px outside the shape (half of a 2*width stroke).
    void outline(const Shape& s, Color c, double width);
    void stroke(const Shape& s, Color c, double width, cairo_line_cap_t cap = CAIRO_LINE_CAP_ROUND);

    // A blurred, offset silhouette of the shape (plus `spread` px all round).
    void softShadow(const Shape& s, const ShadowStyle& style, double spread = 0);
    // A blurred coloured halo around the shape.
    void glow(const Shape& s, Color c, double blur, double spread = 0);
    // Darkens the inside edge facing (dx, dy) away, as if the shape were recessed.
    void innerShadow(const Shape& s, Color c, double dx, double dy, double blur);

    // Paints `c` on the part of `s` not covered by `s` moved by (dx, dy):
    // moving down-right leaves a crescent on the top-left edge.
    void crescent(const Shape& s, Color c, double dx, double dy);
    // A soft white specular spot, clipped to `clip`.
    void gloss(const Shape& clip, const Shape& spot, double alpha);

    // Runs `paint` with drawing clipped to the shape.
    template <class F>
    void clipped(const Shape& s, F&& paint) {
        cairo_save(_cr);
        s.set(_cr);
        cairo_clip(_cr);
        paint();
        cairo_restore(_cr);
    }

private:
    // Renders the shape's alpha into a device-sized A8 mask under the current matrix.
    cairo_surface_t* silhouette(const Shape& s, double dx, double dy, double spread) const;
    void paintMask(cairo_surface_t* mask, Color c);
    double deviceScale() const;

    int _width;
    int _height;
    cairo_surface_t* _surface;
    cairo_t* _cr;
};

} // namespace artcook

#pragma once
// A straight (non-premultiplied) RGBA colour in 0..1, with the few colour
// operations the art needs: mixing, warm lightening and cool-dark shading.

#include <cairo.h>
#include <cstdint>

namespace artcook {

struct Color {
    double r = 0, g = 0, b = 0, a = 1;

    static constexpr Color hex(uint32_t rgb, double alpha = 1.0) {
        return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha};
    }

    constexpr Color mix(Color o, double t) const {
        return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
    }
    // Light is warm and shade is a deep plum rather than black, so shaded
    // colours stay rich instead of going muddy.
    constexpr Color lighter(double t) const { return mix(Color{1.0, 0.97, 0.88, a}, t); }
    constexpr Color darker(double t) const { return mix(Color{0.10, 0.05, 0.10, a}, t); }
    constexpr Color withAlpha(double alpha) const { return {r, g, b, alpha}; }

    void apply(cairo_t* cr) const { cairo_set_source_rgba(cr, r, g, b, a); }
};

} // namespace artcook

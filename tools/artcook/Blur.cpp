#include "Blur.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace artcook {
namespace {

// One running-sum box pass over `count` samples spaced `step` bytes apart.
void boxLine(uint8_t* data, int count, int step, int r, std::vector<uint8_t>& scratch) {
    scratch.resize(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) scratch[static_cast<size_t>(i)] = data[i * step];
    const int window = 2 * r + 1;
    int sum = 0;
    auto sample = [&](int i) { return (i < 0 || i >= count) ? 0 : scratch[static_cast<size_t>(i)]; };
    for (int i = -r; i <= r; ++i) sum += sample(i);
    for (int i = 0; i < count; ++i) {
        data[i * step] = static_cast<uint8_t>((sum + window / 2) / window);
        sum += sample(i + r + 1) - sample(i - r);
    }
}

} // namespace

void blurAlpha(cairo_surface_t* a8, double radius) {
    if (radius < 0.5) return;
    cairo_surface_flush(a8);
    uint8_t* data = cairo_image_surface_get_data(a8);
    const int w = cairo_image_surface_get_width(a8);
    const int h = cairo_image_surface_get_height(a8);
    const int stride = cairo_image_surface_get_stride(a8);
    // Three passes of width 2r+1 give a variance of r(r+1); pick r for sigma ~ radius/2.
    const int r = std::max(1, static_cast<int>(std::lround(radius * 0.58)));
    std::vector<uint8_t> scratch;
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h; ++y) boxLine(data + y * stride, w, 1, r, scratch);
        for (int x = 0; x < w; ++x) boxLine(data + x, h, stride, r, scratch);
    }
    cairo_surface_mark_dirty(a8);
}

} // namespace artcook

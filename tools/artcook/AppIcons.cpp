#include "AppIcons.h"

#include "AtlasPacker.h"
#include "Canvas.h"
#include "MenuSymbols.h"
#include "PngWriter.h"

#include <string>

namespace artcook {
namespace {

std::vector<uint8_t> drawIcon(int size) {
    Canvas c(size, size);
    // One flat colour behind the flame: a phone downloads these files, and a
    // gradient would triple their size.
    double n = size;
    c.fill(shape::rect(0, 0, n, n), palette::charcoalDeep);
    // The emblem is drawn in a 128-unit box; 0.6 of the icon holds it.
    double s = n * 0.6 / 128.0;
    cairo_save(c.cr());
    cairo_translate(c.cr(), (n - 128.0 * s) / 2.0, (n - 128.0 * s) / 2.0);
    menuArt::emblem(c, s);
    cairo_restore(c.cr());
    cairo_surface_t* surface = c.takeSurface();
    const unsigned char* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    std::vector<uint8_t> rgba(static_cast<size_t>(size) * size * 4);
    for (int y = 0; y < size; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
        for (int x = 0; x < size; ++x) unpremultiply(row[x], &rgba[(static_cast<size_t>(y) * size + x) * 4]);
    }
    cairo_surface_destroy(surface);
    return rgba;
}

} // namespace

void writeAppIcons(const std::filesystem::path& dir) {
    std::filesystem::create_directories(dir);
    for (int size : {180, 192, 512})
        writePng(dir / ("icon-" + std::to_string(size) + ".png"), size, size, drawIcon(size));
}

} // namespace artcook

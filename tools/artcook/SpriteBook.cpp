/*
 * Collects finished pictures and rig records, throwing on entries that break its rules. Adding a
 * sprite checks its info, claims its name, runs the drawing on a new canvas, then takes the
 * surface and may crop it, so the stored size and pivot can differ from those passed in. Rigs look
 * their parts up among the claimed sprite names, so the parts have to be added first.
 */
#include "SpriteBook.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace artcook {
namespace {

// Digits may lead and underscores may repeat inside a name; only an underscore at either end is
// refused.
bool isSnakeCase(const std::string& name) {
    if (name.empty() || name.front() == '_' || name.back() == '_') return false;
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
    return true;
}

void validate(const SpriteInfo& info) {
    if (!isSnakeCase(info.name)) throw std::runtime_error("sprite name '" + info.name + "' is not snake_case");
    if (info.width <= 0 || info.height <= 0 || info.width > 2048 || info.height > 2048)
        throw std::runtime_error("sprite '" + info.name + "' has an unusable size");
    if (info.ppu <= 0) throw std::runtime_error("sprite '" + info.name + "' needs a positive ppu");
    if (info.border) {
        // The order is left, bottom, right, top. Insets may meet but not cross: 20 + 20 fits a
        // width of 40, 20 + 21 does not.
        auto [l, b, r, t] = *info.border;
        if (l < 0 || b < 0 || r < 0 || t < 0 || l + r > info.width || b + t > info.height)
            throw std::runtime_error("sprite '" + info.name + "' has nine-slice insets larger than itself");
    }
}

// Crops `surface` to its visible pixels plus a 1 px border and moves the
// pivot with the picture; the bilinear filter needs that border clear.
SurfacePtr trimmed(SpriteInfo& info, SurfacePtr surface) {
    // Cairo must finish pending drawing before the pixels are read directly.
    cairo_surface_flush(surface.get());
    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    // The box starts inside out, so x1 is still -1 if no pixel counts as visible.
    int x0 = info.width, y0 = info.height, x1 = -1, y1 = -1;
    for (int y = 0; y < info.height; ++y) {
        // Stride is in bytes and can exceed width * 4. ARGB32 pixels are native-endian words with
        // alpha in the top byte, so the shift below works on either byte order; alpha 0 to 2
        // counts as empty.
        const auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
        for (int x = 0; x < info.width; ++x)
            if ((row[x] >> 24) > 2) {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    }
    if (x1 < 0) return surface; // nothing visible: keep the canvas as drawn
    // The margin stops at the canvas edge, so a drawing that touches the edge gets no clear pixel
    // on that side.
    x0 = std::max(0, x0 - 1), y0 = std::max(0, y0 - 1);
    x1 = std::min(info.width - 1, x1 + 1), y1 = std::min(info.height - 1, y1 + 1);
    const int w = x1 - x0 + 1, h = y1 - y0 + 1;
    if (w == info.width && h == info.height) return surface;
    SurfacePtr cut(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
    cairo_t* cr = cairo_create(cut.get());
    // The negative offset puts source pixel (x0, y0) at the new origin.
    cairo_set_source_surface(cr, surface.get(), -x0, -y0);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(cut.get());
    // Uses the old size, so it must run before width and height change. With height 100 and pivotY
    // 0.25 the pivot is 75 px from the top; cropping to y0 = 35, h = 50 leaves 40, and 1 - 40 / 50
    // gives 0.2.
    const double pivotLeft = info.pivotX * info.width - x0;
    const double pivotTop = (1 - info.pivotY) * info.height - y0;
    info.pivotX = pivotLeft / w;
    info.pivotY = 1 - pivotTop / h;
    info.width = w;
    info.height = h;
    return cut;
}

} // namespace

void SpriteBook::add(SpriteInfo info, const DrawFn& draw) {
    validate(info);
    if (!_names.insert(info.name).second) throw std::runtime_error("sprite '" + info.name + "' is drawn twice");
    Canvas canvas(info.width, info.height);
    draw(canvas);
    // A Cairo context keeps its first error and ignores later drawing, so one check covers the
    // whole callback.
    if (cairo_status(canvas.cr()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("drawing '" + info.name +
                                 "' failed: " + cairo_status_to_string(cairo_status(canvas.cr())));
    SurfacePtr surface(canvas.takeSurface());
    // Nine-slice insets are measured from the canvas edges and cropping would shift them, so a
    // border overrides trim.
    if (info.trim && !info.border) surface = trimmed(info, std::move(surface));
    _sprites.push_back(Sprite{std::move(info), std::move(surface)});
}

void SpriteBook::addRig(RigRecord rig) {
    if (!isSnakeCase(rig.name)) throw std::runtime_error("rig name '" + rig.name + "' is not snake_case");
    // Rig names have their own set because Rig::addTo files a composed sprite under the rig's name
    // too.
    if (!_rigNames.insert(rig.name).second) throw std::runtime_error("rig '" + rig.name + "' is filed twice");
    for (const RigRecord::Part& part : rig.parts)
        if (!_names.count(part.sprite))
            throw std::runtime_error("rig '" + rig.name + "' names the missing sprite '" + part.sprite + "'");
    _rigs.push_back(std::move(rig));
}

// Returns null for an unknown name. The pointer holds only until the next add, which may
// reallocate the vector.
const Sprite* SpriteBook::find(const std::string& name) const {
    for (const Sprite& s : _sprites)
        if (s.info.name == name) return &s;
    return nullptr;
}

} // namespace artcook

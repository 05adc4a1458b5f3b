/*
 * Turns finished sprites into atlas pages in rounds: each round offers the waiting sprites to one
 * fresh page, draws those that found room and carries the rest over. Drawing a sprite means
 * converting its pixels to straight alpha, extruding its edges into the padding and then bleeding
 * colour into what is still transparent; each step reads pixels written before it, so the order
 * matters. The finished placements are checked pair by pair before they are returned.
 */
#include "AtlasPacker.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <stdexcept>

namespace artcook {
namespace {

struct PixelRect {
    int x, y, w, h;
};

// Rows follow each other without gaps at 4 bytes a pixel: on a 2048 px page, (3, 1) starts at byte
// (2048 + 3) * 4 = 8204. Nothing is bounds-checked, so callers must stay on the page.
uint8_t* pixel(AtlasPage& page, int x, int y) { return &page.rgba[(static_cast<size_t>(y) * page.width + x) * 4]; }

// Reads the surface's memory directly, so drawing must have been flushed first, as
// Canvas::takeSurface does. The stride is in bytes and may exceed w * 4, hence the byte pointer.
void copySprite(const Sprite& sprite, AtlasPage& page, int x0, int y0) {
    cairo_surface_t* s = sprite.surface.get();
    const int w = cairo_image_surface_get_width(s);
    const int h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
        for (int x = 0; x < w; ++x) unpremultiply(row[x], pixel(page, x0 + x, y0 + y));
    }
}

// Repeats the outermost rows and columns of `r` into the padding around it.
void extrude(AtlasPage& page, const PixelRect& r, int padding) {
    for (int y = r.y; y < r.y + r.h; ++y)
        for (int p = 1; p <= padding; ++p) {
            std::copy_n(pixel(page, r.x, y), 4, pixel(page, r.x - p, y));
            std::copy_n(pixel(page, r.x + r.w - 1, y), 4, pixel(page, r.x + r.w - 1 + p, y));
        }
    // The sides are already filled, so copying rows at the padded width fills the corners too.
    // With r.x = 2, r.w = 10 and padding 2, each copy starts at 0 and is 14 px wide.
    const int left = r.x - padding, width = r.w + 2 * padding;
    for (int p = 1; p <= padding; ++p) {
        std::copy_n(pixel(page, left, r.y), width * 4, pixel(page, left, r.y - p));
        std::copy_n(pixel(page, left, r.y + r.h - 1), width * 4, pixel(page, left, r.y + r.h - 1 + p));
    }
}

// Gives fully transparent pixels the average colour of their visible
// neighbours, a few rings deep; alpha stays 0.
void bleedColour(AtlasPage& page, const PixelRect& r, int rings) {
    std::vector<uint8_t> known(static_cast<size_t>(r.w) * r.h);
    for (int y = 0; y < r.h; ++y)
        for (int x = 0; x < r.w; ++x) known[static_cast<size_t>(y) * r.w + x] = pixel(page, r.x + x, r.y + y)[3] > 0;
    std::vector<size_t> filled;
    for (int ring = 0; ring < rings; ++ring) {
        // Pixels filled in this ring become known only after the scan. Marking them at once would
        // smear colour right and down in scan order instead of growing it one pixel per ring.
        filled.clear();
        for (int y = 0; y < r.h; ++y)
            for (int x = 0; x < r.w; ++x) {
                if (known[static_cast<size_t>(y) * r.w + x]) continue;
                int sum[3] = {0, 0, 0}, n = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= r.w || ny >= r.h) continue;
                        if (!known[static_cast<size_t>(ny) * r.w + nx]) continue;
                        const uint8_t* q = pixel(page, r.x + nx, r.y + ny);
                        sum[0] += q[0], sum[1] += q[1], sum[2] += q[2], ++n;
                    }
                if (n == 0) continue;
                uint8_t* p = pixel(page, r.x + x, r.y + y);
                for (int c = 0; c < 3; ++c) p[c] = static_cast<uint8_t>(sum[c] / n);
                filled.push_back(static_cast<size_t>(y) * r.w + x);
            }
        if (filled.empty()) break;
        for (size_t i : filled) known[i] = 1;
    }
}

// The packer is a library we trust, but a wrong padding sum would silently
// make sprites bleed into each other, so the result is checked once.
void checkNoOverlap(const std::vector<Sprite>& sprites, const PackedAtlases& packed, int pad) {
    for (size_t i = 0; i < sprites.size(); ++i) {
        const Placement& a = packed.placements[i];
        const AtlasPage& page = packed.pages[static_cast<size_t>(a.atlas)];
        const SpriteInfo& ai = sprites[i].info;
        if (a.x - pad < 0 || a.y - pad < 0 || a.x + ai.width + pad > page.width || a.y + ai.height + pad > page.height)
            throw std::runtime_error("sprite '" + ai.name + "' was placed outside its atlas");
        for (size_t j = i + 1; j < sprites.size(); ++j) {
            const Placement& b = packed.placements[j];
            const SpriteInfo& bi = sprites[j].info;
            if (a.atlas != b.atlas) continue;
            // The padded boxes may touch but not cross. With pad 2, a sprite at x = 2 that is 10
            // wide reserves up to 14, so a neighbour on its right can start at 16.
            bool apart = a.x + ai.width + pad <= b.x - pad || b.x + bi.width + pad <= a.x - pad ||
                         a.y + ai.height + pad <= b.y - pad || b.y + bi.height + pad <= a.y - pad;
            if (!apart) throw std::runtime_error("sprites '" + ai.name + "' and '" + bi.name + "' overlap");
        }
    }
}

} // namespace

// Rounds to nearest: alpha 128 and red 64 give (64 * 255 + 64) / 128 = 128. A channel above its
// alpha would pass 255, so the result is capped before it is narrowed to a byte.
void unpremultiply(uint32_t argb, uint8_t out[4]) {
    const uint32_t a = argb >> 24;
    const uint32_t r = (argb >> 16) & 0xff, g = (argb >> 8) & 0xff, b = argb & 0xff;
    out[3] = static_cast<uint8_t>(a);
    // Zero alpha would divide by zero and has no colour to recover; bleedColour later replaces
    // this black near visible pixels.
    if (a == 0) {
        out[0] = out[1] = out[2] = 0;
        return;
    }
    out[0] = static_cast<uint8_t>(std::min<uint32_t>(255, (r * 255 + a / 2) / a));
    out[1] = static_cast<uint8_t>(std::min<uint32_t>(255, (g * 255 + a / 2) / a));
    out[2] = static_cast<uint8_t>(std::min<uint32_t>(255, (b * 255 + a / 2) / a));
}

PackedAtlases packAtlases(const std::vector<Sprite>& sprites, const PackOptions& options) {
    const int size = options.pageSize, pad = options.padding;
    PackedAtlases result;
    result.placements.resize(sprites.size());

    // Holds indices into sprites, so placements keep the input order whichever page a sprite lands
    // on. With no sprites, no page is made.
    std::vector<size_t> waiting;
    for (size_t i = 0; i < sprites.size(); ++i) {
        const SpriteInfo& info = sprites[i].info;
        if (info.width + 2 * pad > size || info.height + 2 * pad > size)
            throw std::runtime_error("sprite '" + info.name + "' is larger than an atlas page");
        waiting.push_back(i);
    }

    while (!waiting.empty()) {
        // One node per pixel of page width lets stb_rect_pack place at full resolution. The
        // context points into this array, so it must outlive the packing call.
        std::vector<stbrp_node> nodes(static_cast<size_t>(size));
        stbrp_context ctx;
        stbrp_init_target(&ctx, size, size, nodes.data(), size);
        std::vector<stbrp_rect> rects(waiting.size());
        for (size_t k = 0; k < waiting.size(); ++k) {
            const SpriteInfo& info = sprites[waiting[k]].info;
            rects[k] = stbrp_rect{static_cast<int>(k), info.width + 2 * pad, info.height + 2 * pad, 0, 0, 0};
        }
        stbrp_pack_rects(&ctx, rects.data(), static_cast<int>(rects.size()));

        AtlasPage page{size, size, std::vector<uint8_t>(static_cast<size_t>(size) * size * 4, 0)};
        const int pageIndex = static_cast<int>(result.pages.size());
        std::vector<size_t> next;
        for (const stbrp_rect& r : rects) {
            const size_t index = waiting[static_cast<size_t>(r.id)];
            if (!r.was_packed) {
                next.push_back(index);
                continue;
            }
            const Sprite& sprite = sprites[index];
            PixelRect inner{r.x + pad, r.y + pad, sprite.info.width, sprite.info.height};
            copySprite(sprite, page, inner.x, inner.y);
            extrude(page, inner, pad);
            bleedColour(page, PixelRect{r.x, r.y, r.w, r.h}, 4);
            result.placements[index] = Placement{pageIndex, inner.x, inner.y};
        }
        // The number of sprites left over must shrink each round, or the loop would never end.
        if (next.size() == waiting.size()) throw std::runtime_error("atlas packing made no progress");
        result.pages.push_back(std::move(page));
        waiting = std::move(next);
    }
    checkNoOverlap(sprites, result, pad);
    return result;
}

} // namespace artcook

/*
 * Turns glyphs of a font file into coverage bitmaps placed in a shared atlas, and reads the face's
 * metrics. Metrics are scaled to ems, so a caller multiplies them by its text size, while image()
 * works in whole raster pixels. A glyph passes through the font's scratch buffers, gains its
 * outline there if asked, and is copied to the atlas; the resulting placement is cached per glyph,
 * size and outline. Because the cache and scratch buffers change without a lock, calls to image()
 * on one font must not overlap.
 */
#include "engine/render/Font.h"

#include "engine/core/EngineContext.h"
#include "engine/core/Log.h"
#include "engine/io/FileIO.h"
#include "engine/render/GlyphAtlas.h"

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

#include <algorithm>
#include <cmath>

namespace eng {

struct Font::Face {
    stbtt_fontinfo info;
    float unitsPerEm = 1.0f; // scale from font units to ems
};

namespace {

constexpr int maxOutline = 16;
constexpr int maxRaster = 256;

// A font file read at most once per engine context (a missing file is
// logged once, not at every text).
struct LoadedFont {
    // `tried` is set before loading, so a failed load leaves a null font that later calls return
    // without touching the disk again.
    std::unique_ptr<Font> font;
    bool tried = false;
    Font* get(const char* path) {
        if (!tried) {
            tried = true;
            font = Font::load(path);
        }
        return font.get();
    }
};
// Distinct types, because services are looked up by type and each face needs its own slot.
struct RegularFont : LoadedFont {};
struct BoldFont : LoadedFont {};

// Grows coverage by `radius` pixels: each pixel takes the strongest
// neighbour within the radius, softened over the last half pixel.
void dilate(const uint8_t* in, int w, int h, int radius, uint8_t* out, int ow, int oh) {
    std::fill(out, out + static_cast<size_t>(ow) * oh, 0);
    for (int y = 0; y < oh; ++y) {
        for (int x = 0; x < ow; ++x) {
            float best = 0.0f;
            for (int dy = -radius; dy <= radius; ++dy) {
                // The output is `radius` larger on every side, so output pixel (radius, radius)
                // lies over input pixel (0, 0).
                int sy = y - radius + dy;
                if (sy < 0 || sy >= h) continue;
                for (int dx = -radius; dx <= radius; ++dx) {
                    int sx = x - radius + dx;
                    if (sx < 0 || sx >= w) continue;
                    uint8_t c = in[sy * w + sx];
                    if (c == 0) continue;
                    // With radius 2, a neighbour 1 pixel away counts fully, one 2 away counts
                    // half, and the corner at 2.83 not at all.
                    float reach =
                        std::clamp(static_cast<float>(radius) + 0.5f - std::sqrt(static_cast<float>(dx * dx + dy * dy)),
                                   0.0f, 1.0f);
                    best = std::max(best, c * reach);
                }
            }
            out[y * ow + x] = static_cast<uint8_t>(std::lround(best));
        }
    }
}

} // namespace

Font::Font(std::vector<uint8_t> data, std::unique_ptr<Face> face) : _data(std::move(data)), _face(std::move(face)) {
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&_face->info, &ascent, &descent, &gap);
    _ascent = static_cast<float>(ascent) * _face->unitsPerEm;
    _descent = static_cast<float>(descent) * _face->unitsPerEm;
    _lineGap = static_cast<float>(gap) * _face->unitsPerEm;
}

// Defined here because destroying the unique_ptr needs Face to be complete, which it is not in the
// header.
Font::~Font() = default;

// The atlas and the fonts are services of the engine context: a test's own
// context rasterises afresh. The atlas is made before the fonts that fill it.
GlyphAtlas& Font::atlas() { return EngineContext::current().service<GlyphAtlas>(); }

Font* Font::regular() {
    atlas();
    return EngineContext::current().service<RegularFont>().get(CF_FONT_PATH);
}

Font* Font::bold() {
    atlas();
    return EngineContext::current().service<BoldFont>().get(CF_FONT_BOLD_PATH);
}

std::unique_ptr<Font> Font::load(const std::filesystem::path& file) {
    std::vector<uint8_t> data = FileIO::readAllBytes(file).value_or(std::vector<uint8_t>{});
    auto face = std::make_unique<Face>();
    // An unreadable file arrives as empty data and gets -1, so stb never parses an empty buffer.
    int offset = data.empty() ? -1 : stbtt_GetFontOffsetForIndex(data.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&face->info, data.data(), offset)) {
        logError("Font: cannot load " + file.string() + "; texts in it will not draw");
        return nullptr;
    }
    face->unitsPerEm = stbtt_ScaleForMappingEmToPixels(&face->info, 1.0f);
    // stb's info points into the font bytes; moving the vector hands over the same buffer, so
    // those pointers stay valid as long as _data is not changed.
    return std::unique_ptr<Font>(new Font(std::move(data), std::move(face)));
}

int Font::glyphIndex(uint32_t codePoint) const {
    return stbtt_FindGlyphIndex(&_face->info, static_cast<int>(codePoint));
}

float Font::advance(int glyph) const {
    int adv = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&_face->info, glyph, &adv, &bearing);
    return static_cast<float>(adv) * _face->unitsPerEm;
}

float Font::kerning(int left, int right) const {
    return static_cast<float>(stbtt_GetGlyphKernAdvance(&_face->info, left, right)) * _face->unitsPerEm;
}

// Steps are 4 up to 80, 8 up to 160 and 16 beyond, rounded to the nearest: 50 gives 52, 100 gives
// 104, 300 is capped at 256.
int Font::rasterSizeFor(float pixels) {
    int px = static_cast<int>(std::lround(pixels));
    if (px <= 6) return 6;
    if (px <= 40) return px;
    if (px <= 80) return (px + 2) / 4 * 4;
    if (px <= 160) return (px + 4) / 8 * 8;
    return std::min(maxRaster, (px + 8) / 16 * 16);
}

const GlyphImage& Font::image(int glyph, int rasterPixels, int outlinePixels) {
    rasterPixels = std::clamp(rasterPixels, 1, maxRaster);
    outlinePixels = std::clamp(outlinePixels, 0, maxOutline);
    // The clamps above keep the fields apart: the outline fits the low 8 bits, the raster size
    // starts at bit 8 and the glyph at bit 32.
    uint64_t key = static_cast<uint64_t>(glyph) << 32 | static_cast<uint64_t>(rasterPixels) << 8 |
                   static_cast<uint64_t>(outlinePixels);
    auto found = _images.find(key);
    if (found != _images.end()) return found->second;

    GlyphImage image;
    float scale = stbtt_ScaleForMappingEmToPixels(&_face->info, static_cast<float>(rasterPixels));
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(&_face->info, glyph, scale, scale, &x0, &y0, &x1, &y1);
    int w = x1 - x0, h = y1 - y0;
    if (w > 0 && h > 0) {
        _bitmap.assign(static_cast<size_t>(w) * h, 0);
        stbtt_MakeGlyphBitmap(&_face->info, _bitmap.data(), w, h, w, scale, scale, glyph);
        const uint8_t* pixels = _bitmap.data();
        int r = outlinePixels;
        int ow = w + 2 * r, oh = h + 2 * r;
        if (r > 0) {
            _outline.resize(static_cast<size_t>(ow) * oh);
            dilate(_bitmap.data(), w, h, r, _outline.data(), ow, oh);
            pixels = _outline.data();
        }
        GlyphAtlas::Slot slot = atlas().add(pixels, ow, oh);
        image.texture = slot.texture;
        image.uv = slot.uv;
        image.left = x0 - r;
        // stb's box has y pointing down, so y0 is negative above the baseline: y0 = -12 with a
        // ring of 2 gives top = 14.
        image.top = -y0 + r;
        image.width = ow;
        image.height = oh;
    }
    // Empty glyphs are cached too, with a null texture. References to unordered_map elements
    // survive later inserts, so the returned one stays valid while the font lives.
    return _images.emplace(key, image).first->second;
}

} // namespace eng

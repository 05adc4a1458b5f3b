#pragma once
#include "engine/render/DrawList.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace eng {

class GlyphAtlas;
class Texture;

// A rasterised glyph: where its bitmap sits in the glyph atlas and where it
// goes relative to the pen on the baseline, in raster pixels (y up).
struct GlyphImage {
    const Texture* texture = nullptr; // null for an empty glyph (a space)
    UvBox uv;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// A TrueType face (stb_truetype). Glyphs are rasterised on first use, at a
// few stepped sizes, into the glyph atlas shared by every font.
class Font {
public:
    // DejaVu Sans (regular and bold) from CF_FONT_PATH / CF_FONT_BOLD_PATH;
    // null, logged once, when the file cannot be read.
    static Font* regular();
    static Font* bold();
    static std::unique_ptr<Font> load(const std::filesystem::path& file);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // 0 when the face has no glyph for the code point.
    int glyphIndex(uint32_t codePoint) const;
    // Vertical metrics for an em size of 1, in ems (descent is negative).
    float ascent() const { return _ascent; }
    float descent() const { return _descent; }
    float lineGap() const { return _lineGap; }
    // Horizontal advance and kerning for an em size of 1, in ems.
    float advance(int glyph) const;
    float kerning(int left, int right) const;

    // The glyph at an em size of `rasterPixels`, with an outline ring of
    // `outlinePixels` around it when that is above 0.
    const GlyphImage& image(int glyph, int rasterPixels, int outlinePixels);

    // The raster size used for a wanted pixel size: exact while small, in
    // steps when large, so that a text growing in a tween reuses glyphs.
    static int rasterSizeFor(float pixels);

private:
    struct Face;
    Font(std::vector<uint8_t> data, std::unique_ptr<Face> face);
    static GlyphAtlas& atlas();

    std::vector<uint8_t> _data;
    std::unique_ptr<Face> _face;
    float _ascent = 0, _descent = 0, _lineGap = 0;
    std::unordered_map<uint64_t, GlyphImage> _images;
    std::vector<uint8_t> _bitmap;  // scratch for rasterising
    std::vector<uint8_t> _outline; // scratch for the outline ring
};

} // namespace eng

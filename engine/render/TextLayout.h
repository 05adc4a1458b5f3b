#pragma once
#include "engine/core/Affine2D.h"
#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/render/DrawList.h"
#include "engine/render/TextStyle.h"

#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Font;
class Texture;

// One glyph quad of a laid-out text, in the layout's units (y up).
struct LaidGlyph {
    Rect rect;
    UvBox uv;
    const Texture* texture = nullptr;
    Color color;
};

// A text set in a box: UTF-8 with optional markup, wrapped to the box width,
// aligned, with an optional outline. Used by the UI's Text and by
// TextRenderer. Keep one per text: build() does nothing when its inputs are
// unchanged, so a still text costs nothing per frame.
//
//   TextLayout layout;
//   layout.build("Damage<color=#f8fc01>+5</color>", style, rectInPixels);
//   list.setKeys(DrawSpace::Screen, layer, order);
//   layout.appendTo(list);
class TextLayout {
public:
    // `pixelsPerUnit` turns the layout's units into screen pixels (1 for the
    // user interface); glyphs are rasterised for that size.
    void build(std::string_view text, const TextStyle& style, const Rect& box, float pixelsPerUnit = 1.0f);
    // Adds the glyph quads (outlines under fills) to the list, each corner
    // mapped by `placement`, colours multiplied by `tintColor`.
    void appendTo(DrawList& list, const Affine2D& placement = {}, Color tintColor = Color::white(),
                  const MaterialProperties& material = {}) const;

    const std::vector<LaidGlyph>& glyphs() const { return _glyphs; }
    // The box the lines occupy (their advance widths and line heights).
    Rect bounds() const { return _bounds; }
    int lineCount() const { return static_cast<int>(_lines.size()); }
    // The visible characters without markup, lines joined by '\n'.
    std::string plainText() const;

private:
    struct Char {
        uint32_t codePoint;
        Color color;
        Font* font;
        int glyph;
        float advance;    // in units, kerning included
        float drawOffset; // in units: centres a stand-in glyph in a wide cell
        bool breakAfter;
        bool space;
        bool newline;
    };
    struct Line {
        size_t begin, end; // chars
        float width;
    };

    void parse(std::string_view text, const TextStyle& style);
    void shape(const TextStyle& style);
    void breakLines(const TextStyle& style, float wrapWidth);
    void emit(const TextStyle& style, const Rect& box, float pixelsPerUnit);
    float lineWidth(size_t begin, size_t end) const;
    // Whether the nearest visible character before or after char i (on its
    // line) is a wide (CJK or full-width) one.
    bool besideWideText(size_t i) const;

    std::string _text;
    TextStyle _style;
    Rect _box;
    float _pixelsPerUnit = 0.0f;
    bool _built = false;

    std::vector<Char> _chars;
    std::vector<Line> _lines;
    std::vector<LaidGlyph> _glyphs;
    std::vector<LaidGlyph> _fills; // scratch: outlines go first, fills after
    Rect _bounds;
};

} // namespace eng

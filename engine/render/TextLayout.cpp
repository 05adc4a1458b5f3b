/*
 * Turns a marked-up UTF-8 string into coloured glyph quads placed in a box. build() runs four
 * passes over shared member vectors: parse() fills `_chars`, shape() gives each character a glyph
 * and an advance, breakLines() cuts `_chars` into index ranges, and emit() positions the glyphs.
 * Each pass reads what the one before left, so their order is fixed. appendTo() and plainText()
 * then only read the result and can be called repeatedly.
 */
#include "engine/render/TextLayout.h"

#include "engine/render/Font.h"
#include "engine/render/Utf8.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>

namespace eng {
namespace {

constexpr uint32_t ideographicSpace = 0x3000;
constexpr uint32_t fullWidthComma = 0xff0c;

// Takes "#" with 3, 6 or 8 hex digits, or a lower-case name, with or without matching quotes. No
// value means the tag is not understood, and parse() then shows it as text.
std::optional<Color> parseColorValue(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    if (!value.empty() && value.front() == '#') {
        std::string_view hex = value.substr(1);
        if (hex.size() != 3 && hex.size() != 6 && hex.size() != 8) return std::nullopt;
        uint32_t bits = 0;
        for (char c : hex) {
            int digit = c >= '0' && c <= '9'   ? c - '0'
                        : c >= 'a' && c <= 'f' ? c - 'a' + 10
                        : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                               : -1;
            if (digit < 0) return std::nullopt;
            bits = bits << 4 | static_cast<uint32_t>(digit);
        }
        // Each digit of the short form is doubled: "#f80" gives 0xff0000 + 0x8800 + 0 = 0xff8800.
        if (hex.size() == 3) bits = ((bits >> 8) & 0xf) * 0x110000 + ((bits >> 4) & 0xf) * 0x1100 + (bits & 0xf) * 0x11;
        // The last two of eight digits are the alpha: "#ff000080" is red at 128/255, about 0.5.
        if (hex.size() == 8) return Color::hex(bits >> 8, static_cast<float>(bits & 0xff) / 255.0f);
        return Color::hex(bits);
    }
    static constexpr struct {
        std::string_view name;
        uint32_t rgb;
    } named[] = {{"red", 0xff0000},    {"green", 0x008000},  {"blue", 0x0000ff}, {"white", 0xffffff},
                 {"black", 0x000000},  {"yellow", 0xffff00}, {"cyan", 0x00ffff}, {"magenta", 0xff00ff},
                 {"orange", 0xffa500}, {"grey", 0x808080},   {"gray", 0x808080}, {"lime", 0x00ff00}};
    for (const auto& n : named)
        if (n.name == value) return Color::hex(n.rgb);
    return std::nullopt;
}

// The no-break space 0xa0 counts as a space here, so it draws nothing and is trimmed at a line's
// end, though breaksAfter() refuses to break at it. Newlines are not spaces; they have a flag of
// their own.
bool isSpace(uint32_t cp) { return cp == ' ' || cp == '\t' || cp == ideographicSpace || cp == 0xa0; }

bool breaksAfter(uint32_t cp) {
    // Has to come first, since isSpace() below would accept it.
    if (cp == 0xa0) return false; // no-break space
    // Wide scripts are written without spaces, so a line may break after any character in these
    // ranges.
    return isSpace(cp) || cp == '-' || cp == fullWidthComma || cp == 0x3001 || cp == 0x3002 ||
           (cp >= 0x2e80 && cp <= 0x9fff) || (cp >= 0xff01 && cp <= 0xff5e);
}

// Punctuation that sits at the left of its full-width cell; other full-width
// stand-ins are centred in the cell.
bool sitsLeft(uint32_t ascii) {
    return ascii == ',' || ascii == '.' || ascii == ':' || ascii == ';' || ascii == '!' || ascii == '?';
}

} // namespace

// Makes one Char per visible code point. Markup leaves no entry of its own; it only sets the
// colour and font of the characters that follow.
void TextLayout::parse(std::string_view text, const TextStyle& style) {
    _chars.clear();
    // A stack for nested colour tags. The style's own colour at the bottom is not popped, so
    // back() is valid even after a stray "</color>".
    std::vector<Color> colors{style.color};
    int boldDepth = 0;
    size_t pos = 0;
    while (pos < text.size()) {
        if (style.richText && text[pos] == '<') {
            // A "<" with no ">" after it falls through and is shown as an ordinary character.
            size_t close = text.find('>', pos + 1);
            if (close != std::string_view::npos) {
                std::string_view tag = text.substr(pos + 1, close - pos - 1);
                bool known = true;
                if (tag == "b")
                    ++boldDepth;
                else if (tag == "/b")
                    boldDepth = std::max(0, boldDepth - 1);
                else if (tag == "/color") {
                    if (colors.size() > 1) colors.pop_back();
                } else if (tag.substr(0, 6) == "color=") {
                    std::optional<Color> c = parseColorValue(tag.substr(6));
                    if (c)
                        colors.push_back(*c);
                    else
                        known = false;
                } else {
                    known = false; // shown as written, like any other text
                }
                // For an unknown tag `pos` still stands at the "<", so only that character is
                // consumed below and the rest of the tag follows as text.
                if (known) {
                    pos = close + 1;
                    continue;
                }
            }
        }
        uint32_t cp = nextCodePoint(text, pos);
        // Dropped so that "\r\n" counts as one line break.
        if (cp == '\r') continue;
        Font* font = boldDepth > 0 || style.bold ? Font::bold() : Font::regular();
        // Text marked bold is drawn in the regular face when there is no bold one. The font may
        // still be null, and the later passes check for that.
        if (!font) font = Font::regular();
        _chars.push_back(Char{cp, colors.back(), font, 0, 0, 0, breaksAfter(cp), isSpace(cp), cp == '\n'});
    }
}

void TextLayout::shape(const TextStyle& style) {
    float em = style.fontSize;
    for (size_t i = 0; i < _chars.size(); ++i) {
        Char& c = _chars[i];
        // These keep the zero advance and glyph that parse() gave them.
        if (c.newline || !c.font) continue;
        Font& font = *c.font;
        if (c.codePoint == '\t') {
            // A tab is a fixed four spaces wide, with no alignment to tab stops.
            c.advance = 4 * font.advance(font.glyphIndex(' ')) * em;
            continue;
        }
        int glyph = font.glyphIndex(c.codePoint);
        if (glyph == 0 && c.codePoint == ideographicSpace) {
            // One em wide between wide characters, as in the fonts that have
            // it; between Latin words it keeps its place to break a line but
            // reads as the plain space it stands for.
            c.advance = besideWideText(i) ? em : font.advance(font.glyphIndex(' ')) * em;
            continue;
        }
        // When the font lacks a full-width form, its ASCII twin is tried. The block 0xff01 to
        // 0xff5e mirrors 0x21 to 0x7e at a distance of 0xfee0, so 0xff21 becomes 0x41, "A".
        uint32_t standIn = 0;
        if (glyph == 0 && c.codePoint >= 0xff01 && c.codePoint <= 0xff5e)
            standIn = c.codePoint - 0xfee0;
        else if (glyph == 0 && c.codePoint == 0x3001)
            standIn = ',';
        else if (glyph == 0 && c.codePoint == 0x3002)
            standIn = '.';
        if (standIn != 0 && font.glyphIndex(standIn) != 0) {
            // The ASCII form in a full-width cell: the comma keeps its
            // place and is followed by the rest of the em as spacing.
            c.glyph = font.glyphIndex(standIn);
            float own = font.advance(c.glyph) * em;
            c.advance = std::max(em, own);
            // With an em of 20 and a glyph 8 wide, the cell is 20 and a centred glyph starts (20 -
            // 8) / 2 = 6 units in, while a comma starts at 0.
            c.drawOffset = sitsLeft(standIn) ? 0.0f : (c.advance - own) * 0.5f;
            continue;
        }
        c.glyph = glyph; // 0 draws the face's box for a missing character
        c.advance = font.advance(glyph) * em;
        if (i > 0) {
            Char& prev = _chars[i - 1];
            if (prev.font == c.font && prev.glyph != 0 && glyph != 0 && prev.drawOffset == 0.0f && !prev.newline)
                prev.advance += font.kerning(prev.glyph, glyph) * em;
        }
    }
}

// Relies only on the code points and flags set by parse(), so shape() can ask about characters it
// has not reached yet.
bool TextLayout::besideWideText(size_t i) const {
    auto wideAt = [&](size_t k) {
        const uint32_t cp = _chars[k].codePoint;
        return (cp >= 0x2e80 && cp <= 0x9fff) || (cp >= 0xff01 && cp <= 0xff5e);
    };
    auto nearest = [&](size_t k, int step) -> std::optional<size_t> {
        // The index is signed so that stepping left from 0 gives -1 and ends the loop; size_t
        // would wrap round.
        for (long long j = static_cast<long long>(k) + step; j >= 0 && j < static_cast<long long>(_chars.size());
             j += step) {
            const Char& c = _chars[static_cast<size_t>(j)];
            if (c.newline) return std::nullopt;
            if (!c.space) return static_cast<size_t>(j);
        }
        return std::nullopt;
    };
    const std::optional<size_t> before = nearest(i, -1), after = nearest(i, 1);
    return (before && wideAt(*before)) || (after && wideAt(*after));
}

// Trailing spaces and the newline are left out, so they do not push centred or right-aligned text
// aside. Leading spaces count, and a line of spaces alone is 0 wide.
float TextLayout::lineWidth(size_t begin, size_t end) const {
    while (end > begin && (_chars[end - 1].space || _chars[end - 1].newline)) --end;
    float w = 0.0f;
    for (size_t i = begin; i < end; ++i) w += _chars[i].advance;
    return w;
}

// Lines are half-open ranges that follow each other without gaps, so every character belongs to
// exactly one line.
void TextLayout::breakLines(const TextStyle& style, float wrapWidth) {
    _lines.clear();
    bool wrap = style.wrap && wrapWidth > 0.0f;
    constexpr size_t none = std::numeric_limits<size_t>::max();
    size_t lineStart = 0;
    size_t lastBreak = none;
    float x = 0.0f;
    for (size_t i = 0; i < _chars.size(); ++i) {
        const Char& c = _chars[i];
        if (c.newline) {
            // The newline stays in the line it ends, but the width is measured up to it.
            _lines.push_back({lineStart, i + 1, lineWidth(lineStart, i)});
            lineStart = i + 1;
            lastBreak = none;
            x = 0.0f;
            continue;
        }
        // A space may hang over the edge without starting a new line. Requiring `i > lineStart`
        // puts at least one character on each line, however narrow the box, and the small
        // tolerance keeps rounding from wrapping text that just fits.
        if (wrap && !c.space && i > lineStart && x + c.advance > wrapWidth + 1e-3f) {
            // With a wrap width of 50 and characters 10 wide, "ab cdef" overflows at "e". The last
            // break is the space at index 2, so the cut is 3: "ab " becomes a line of width 20 and
            // "cd" moves down.
            size_t cut = lastBreak != none ? lastBreak + 1 : i; // else the word is wider than the box
            _lines.push_back({lineStart, cut, lineWidth(lineStart, cut)});
            lineStart = cut;
            lastBreak = none;
            x = 0.0f;
            // The characters between the cut and `i` now open the new line, so their width is
            // counted again; in the example `x` becomes 20 before "e" is added.
            for (size_t k = lineStart; k < i; ++k) {
                x += _chars[k].advance;
                if (_chars[k].breakAfter) lastBreak = k;
            }
        }
        x += c.advance;
        if (c.breakAfter) lastBreak = i;
    }
    // Empty text still gets one empty line, which emit() relies on when it computes `_lines.size()
    // - 1`. A trailing newline adds an empty last line, so "a\n" has two.
    if (lineStart < _chars.size() || _lines.empty() || _chars.back().newline)
        _lines.push_back({lineStart, _chars.size(), lineWidth(lineStart, _chars.size())});
}

void TextLayout::emit(const TextStyle& style, const Rect& box, float ppu) {
    _glyphs.clear();
    _fills.clear();
    // One face sets the metrics for the whole text, so a line with bold words is as high as the
    // others.
    Font* metrics = Font::regular();
    if (!metrics) metrics = Font::bold();
    if (!metrics) {
        _bounds = {box.x, box.yMax(), 0, 0};
        return;
    }
    float em = style.fontSize;
    float ascent = metrics->ascent() * em;
    float descent = metrics->descent() * em;
    // The descent is negative below the baseline, hence the subtraction. Ascent 0.8, descent -0.2
    // and gap 0.1 at an em of 20 give 22 at a line spacing of 1.
    float lineHeight = (metrics->ascent() - metrics->descent() + metrics->lineGap()) * em * style.lineSpacing;
    // The last line adds only its own height, without gap or spacing: three such lines take 2 * 22
    // + 20 = 64.
    float blockHeight = static_cast<float>(_lines.size() - 1) * lineHeight + (ascent - descent);
    float blockTop = box.yMax();
    if (style.verticalAlign == TextVerticalAlign::Middle)
        blockTop = box.center().y + blockHeight * 0.5f;
    else if (style.verticalAlign == TextVerticalAlign::Bottom)
        blockTop = box.y + blockHeight;

    float wantedPixels = em * ppu;
    int raster = Font::rasterSizeFor(wantedPixels);
    // Glyph images are measured in raster pixels and this scales them to layout units: an em of 24
    // drawn from a 32 pixel raster gives 0.75.
    float unitsPerRasterPixel = em / static_cast<float>(raster);
    // Drawn at its raster size: keep glyphs on whole pixels so they stay crisp.
    bool snap = std::fabs(static_cast<float>(raster) - wantedPixels) < 0.01f && ppu > 0.0f;
    // Rounds in screen pixels and converts back: at 2 pixels per unit, 3.3 becomes 6.6, then 7,
    // then 3.5.
    auto snapped = [&](float v) { return snap ? std::round(v * ppu) / ppu : v; };
    int outline = 0;
    // The width becomes whole raster pixels, at least one, so that a thin outline does not round
    // away: 0.3 / 0.75 = 0.4 would give 0.
    if (style.outlineWidth > 0.0f)
        outline = std::max(1, static_cast<int>(std::lround(style.outlineWidth / unitsPerRasterPixel)));

    // Starts inside out, so that the lines' own edges decide the bounds.
    float minX = box.xMax(), maxX = box.x;
    for (size_t li = 0; li < _lines.size(); ++li) {
        const Line& line = _lines[li];
        float x = box.x;
        if (style.align == TextAlign::Center)
            x = box.x + (box.width - line.width) * 0.5f;
        else if (style.align == TextAlign::Right)
            x = box.xMax() - line.width;
        minX = std::min(minX, x);
        maxX = std::max(maxX, x + line.width);
        float baseline = snapped(blockTop - ascent - static_cast<float>(li) * lineHeight);
        for (size_t i = line.begin; i < line.end; ++i) {
            const Char& c = _chars[i];
            // Taken before `x` moves on. Skipped characters below still advance `x`, which is how
            // spaces take up room.
            float pen = x + c.drawOffset;
            x += c.advance;
            if (c.space || c.newline || !c.font) continue;
            auto place = [&](const GlyphImage& img, Color color, std::vector<LaidGlyph>& out) {
                if (!img.texture) return;
                // Only the drawn position is rounded. `x` keeps its exact sum, so rounding errors
                // do not pile up along the line.
                float left = snapped(pen) + static_cast<float>(img.left) * unitsPerRasterPixel;
                float top = baseline + static_cast<float>(img.top) * unitsPerRasterPixel;
                float w = static_cast<float>(img.width) * unitsPerRasterPixel;
                float h = static_cast<float>(img.height) * unitsPerRasterPixel;
                out.push_back(LaidGlyph{{left, top - h, w, h}, img.uv, img.texture, color});
            };
            // The outline takes on the character's alpha too, so text faded by a colour tag does
            // not keep a solid rim.
            if (outline > 0)
                place(c.font->image(c.glyph, raster, outline),
                      style.outlineColor.withAlpha(style.outlineColor.a * c.color.a), _glyphs);
            // Fills are gathered apart and appended after the loop, so a letter's outline cannot
            // cover the fill of its neighbour.
            place(c.font->image(c.glyph, raster, 0), c.color, _fills);
        }
    }
    _glyphs.insert(_glyphs.end(), _fills.begin(), _fills.end());
    if (maxX < minX) minX = maxX = box.x;
    _bounds = {minX, blockTop - blockHeight, maxX - minX, blockHeight};
}

void TextLayout::build(std::string_view text, const TextStyle& style, const Rect& box, float pixelsPerUnit) {
    // `_built` matters for the first call: an empty text with default settings would equal the
    // initial members and be left without its one line.
    if (_built && text == _text && style == _style && box == _box && pixelsPerUnit == _pixelsPerUnit) return;
    // The view may not outlive this call, so the characters are copied for the next comparison.
    _text.assign(text);
    _style = style;
    _box = box;
    _pixelsPerUnit = pixelsPerUnit;
    _built = true;
    parse(text, style);
    shape(style);
    breakLines(style, box.width);
    emit(style, box, pixelsPerUnit);
}

void TextLayout::appendTo(DrawList& list, const Affine2D& placement, Color tintColor,
                          const MaterialProperties& material) const {
    for (const LaidGlyph& g : _glyphs) {
        Quad q;
        const Rect& r = g.rect;
        // Corners run from bottom left to bottom right, top right and top left, and the uvs below
        // must keep that order.
        q.corners[0] = placement.apply({r.x, r.y});
        q.corners[1] = placement.apply({r.xMax(), r.y});
        q.corners[2] = placement.apply({r.xMax(), r.yMax()});
        q.corners[3] = placement.apply({r.x, r.yMax()});
        // The bottom corners take v1 because v grows down the image while y grows upwards here.
        q.uvs[0] = {g.uv.u0, g.uv.v1};
        q.uvs[1] = {g.uv.u1, g.uv.v1};
        q.uvs[2] = {g.uv.u1, g.uv.v0};
        q.uvs[3] = {g.uv.u0, g.uv.v0};
        q.color = tint(g.color, tintColor);
        q.material = material;
        q.texture = g.texture;
        list.add(q);
    }
}

// Rebuilds the text from the laid-out lines, so line breaks made by wrapping appear as well as
// those in the source.
std::string TextLayout::plainText() const {
    std::string out;
    for (const Line& line : _lines) {
        if (!out.empty()) out += '\n';
        for (size_t i = line.begin; i < line.end; ++i) {
            uint32_t cp = _chars[i].codePoint;
            // Skipped because the join above already separates the lines.
            if (cp == '\n') continue;
            if (cp < 0x80)
                out += static_cast<char>(cp);
            else if (cp < 0x800) {
                out += static_cast<char>(0xc0 | (cp >> 6));
                out += static_cast<char>(0x80 | (cp & 0x3f));
            } else if (cp < 0x10000) {
                // Code points are written back as UTF-8, with six bits in each byte after the
                // first: 0x3042 becomes e3 81 82.
                out += static_cast<char>(0xe0 | (cp >> 12));
                out += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
                out += static_cast<char>(0x80 | (cp & 0x3f));
            } else {
                out += static_cast<char>(0xf0 | (cp >> 18));
                out += static_cast<char>(0x80 | ((cp >> 12) & 0x3f));
                out += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
                out += static_cast<char>(0x80 | (cp & 0x3f));
            }
        }
    }
    return out;
}

} // namespace eng

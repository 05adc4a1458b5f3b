// Floating damage and healing numbers: one sprite per glyph, white with a
// dark outline so the game can tint them (damage, crit, heal) at run time.
// Each glyph is as wide as its own ink; the game lays them side by side.

#include "ArtStyle.h"
#include "Text.h"

#include <cmath>
#include <string>

namespace artcook {
namespace {

struct DigitStyle {
    const char* prefix;
    double size;    // font size in px
    double outline; // px
    double slant;
    int height; // canvas height in px
};

constexpr DigitStyle kNormal{"ui_digit_", 56, 5, 0.0, 64};
// Critical hits: larger, heavier and leaning forward.
constexpr DigitStyle kCrit{"ui_digit_crit_", 70, 6.5, 0.18, 80};

void drawGlyph(SpriteBook& book, const DigitStyle& style, const std::string& glyph, const std::string& suffix) {
    TextBox ink = measureText(glyph, style.size);
    const double margin = style.outline + 4;
    const double lean = ink.height * style.slant;
    const int width = static_cast<int>(std::ceil(ink.width + lean + 2 * margin));
    SpriteInfo info = uiSprite(style.prefix + suffix, width, style.height);
    book.add(info, [&](Canvas& c) {
        const double cx = width / 2.0, cy = style.height / 2.0 - 2;
        Shape text = textShape(glyph, style.size, cx, cy, true, style.slant);
        c.softShadow(text, ShadowStyle{0, 3, 3, 0.55}, style.outline);
        c.outline(text, palette::ink, style.outline);
        c.fillVertical(text, palette::white, Color::hex(0xd6d6d6));
        // A thin bright rim along the top edge keeps the glyph crisp after tinting.
        c.crescent(text, palette::white, 0, style.size * 0.05);
    });
}

void drawDigits(SpriteBook& book) {
    for (const DigitStyle* style : {&kNormal, &kCrit}) {
        for (int d = 0; d <= 9; ++d) drawGlyph(book, *style, std::to_string(d), std::to_string(d));
    }
    // Healing numbers are shown as "+N".
    drawGlyph(book, kNormal, "+", "plus");
}

const RegisterFamily registered("ui_digits", &drawDigits);

} // namespace
} // namespace artcook

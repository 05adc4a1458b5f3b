/*
 * Turns the element's fields into a TextStyle and has TextLayout objects measure or draw with it.
 * Drawing, preferred size and the laid-out box all start from style(), which asks fittedFontSize()
 * for the size when shrinkToFit is on. The fit search therefore fills a style of its own, since
 * calling style() would recurse. It shares _measureBox with laidOutRect(), whose style() argument
 * finishes the search before its own build begins.
 */
#include "engine/ui/Text.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawContext.h"

#include <cmath>

namespace eng {
namespace {

constexpr float kUnbounded = 1.0e5f; // "no limit", small enough to keep float precision

// MiddleRight is 5: 5 % 3 = 2 gives Right here, 5 / 3 = 1 gives Middle below.
TextAlign horizontalOf(UiAlignment a) {
    switch (static_cast<int>(a) % 3) {
    case 0:
        return TextAlign::Left;
    case 1:
        return TextAlign::Center;
    default:
        return TextAlign::Right;
    }
}

TextVerticalAlign verticalOf(UiAlignment a) {
    switch (static_cast<int>(a) / 3) {
    case 0:
        return TextVerticalAlign::Top;
    case 1:
        return TextVerticalAlign::Middle;
    default:
        return TextVerticalAlign::Bottom;
    }
}

} // namespace

TextStyle Text::style() const {
    TextStyle s;
    s.fontSize = shrinkToFit ? fittedFontSize() : fontSize;
    // populate() puts the alpha into the tint instead; kept here as well, it would fade unmarked
    // text twice.
    s.color = color.withAlpha(1.0f);
    s.bold = bold;
    s.outlineWidth = outlineWidth;
    s.outlineColor = outlineColor;
    s.align = horizontalOf(alignment);
    s.verticalAlign = verticalOf(alignment);
    s.wrap = wrap;
    s.lineSpacing = lineSpacing;
    s.richText = richText;
    return s;
}

float Text::fittedFontSize() const {
    if (!shrinkToFit) return fontSize;
    const Vec2 box = rectTransform().size();
    if (_fitFor == fontSize && _fitBox == box && _fitText == text) return _fitted;
    _fitText = text;
    _fitBox = box;
    _fitFor = fontSize;
    // Measured at 1 unit a pixel: only whether the lines fit matters here.
    TextStyle s;
    s.bold = bold;
    s.wrap = wrap;
    s.lineSpacing = lineSpacing;
    s.richText = richText;
    auto fits = [&](float size) {
        s.fontSize = size;
        // Wrapped lines are built without a height limit, so their full height can be held against
        // the box.
        _measureBox.build(text, s, {0, 0, box.x, wrap ? kUnbounded : box.y});
        const Rect b = _measureBox.bounds();
        return b.width <= box.x + 0.5f && b.height <= box.y + 0.5f;
    };
    // With fontSize 32 and minFitScale 0.6 the search tries 32, 30.4, 28.88 and so on; 19.2 is
    // taken even if the text still overflows.
    const float smallest = fontSize * minFitScale;
    float size = fontSize;
    while (size > smallest && !fits(size)) size = std::max(smallest, size * 0.95f);
    _fitted = size;
    return size;
}

Vec2 Text::preferredSize() const {
    TextStyle s = style();
    s.wrap = false;
    s.align = TextAlign::Left;
    s.verticalAlign = TextVerticalAlign::Top;
    _measureLine.build(text, s, {0, 0, kUnbounded, kUnbounded});
    float width = _measureLine.bounds().width;
    float height = _measureLine.bounds().height;
    if (wrap) {
        s.wrap = true;
        // Only the height comes from this second layout; the width stays that of the unwrapped
        // lines.
        _measureWrapped.build(text, s, {0, 0, rectTransform().size().x, kUnbounded});
        height = _measureWrapped.bounds().height;
    }
    return {width + 2.0f * outlineWidth, height + 2.0f * outlineWidth};
}

Rect Text::laidOutRect() const {
    const RectTransform& rt = rectTransform();
    const Rect local = rt.rect();
    const Rect screen = rt.screenRect();
    const float sx = local.width > 0.0f ? screen.width / local.width : 1.0f;
    const float sy = local.height > 0.0f ? screen.height / local.height : 1.0f;
    // The geometric mean makes one density of two scales: 2 and 0.5 give 1.
    _measureBox.build(text, style(), local, std::sqrt(std::fabs(sx * sy)));
    const Rect b = _measureBox.bounds();
    return {screen.x + (b.x - local.x) * sx, screen.y + (b.y - local.y) * sy, b.width * sx, b.height * sy};
}

void Text::populate(DrawList& list, const UiDrawContext& ctx) const {
    if (text.empty()) return;
    Color tint = eng::tint(stateTint(), Color::white().withAlpha(color.a * ctx.alpha));
    if (tint.a <= 0.0f) return;
    _layout.build(text, style(), ctx.rect, ctx.pixelsPerUnit);
    _layout.appendTo(list, ctx.toScreen, tint);
}

} // namespace eng

#pragma once
#include "engine/core/Color.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutSizeSource.h"
#include "engine/ui/UiAlignment.h"

#include <string>

namespace eng {

// A text in its element's box: UTF-8 with `<color=#rrggbb>…</color>` and
// `<b>…</b>` markup (when richText), wrapped to the box width, placed by
// the alignment, with an optional outline. Sizes are canvas units; glyphs
// are rasterised for the size they cover on screen, so scaled canvases and
// tweened texts stay sharp.
//
// `color` is the colour of unmarked text; the alpha of `color` (and of the
// canvas groups above) also fades marked parts and the outline, so a fading
// text fades whole.
class Text : public Graphic, public LayoutSizeSource {
public:
    std::string text;
    float fontSize = 32.0f;
    bool bold = false;
    Color outlineColor = Color::black();
    float outlineWidth = 0.0f; // canvas units; 0 draws none
    UiAlignment alignment = UiAlignment::UpperLeft;
    bool wrap = true;
    float lineSpacing = 1.0f;
    bool richText = true;
    // When the text does not fit its box (one line wider than the box, or
    // wrapped lines taller than it), it is set smaller, down to
    // minFitScale x fontSize, until it fits.
    bool shrinkToFit = false;
    float minFitScale = 0.6f;

    // Labels let the pointer through by default: a caption over the open
    // field must not swallow the press meant for the game.
    Text() { raycastTarget = false; }

    // The style this text is set in (colour without its alpha; the font size
    // fitted to the box when shrinkToFit).
    TextStyle style() const;
    // fontSize, or the size that makes the text fit its box (shrinkToFit).
    float fittedFontSize() const;
    // Width of the longest line without wrapping, and the height of the
    // lines wrapped to the current box width.
    Vec2 preferredSize() const override;

    void populate(DrawList& list, const UiDrawContext& context) const override;

    // The box its lines take (advance widths, line heights; the outline
    // around them not counted) when laid out in the element's box, in screen
    // pixels; it may reach past the element's own box
    // when the text does not fit. Measured afresh at each call (for checks,
    // not for every frame).
    Rect laidOutRect() const;

private:
    // Each keeps its last result, so a still text measures and draws for free.
    mutable TextLayout _layout;
    mutable TextLayout _measureLine;
    mutable TextLayout _measureWrapped;
    mutable TextLayout _measureBox;
    // The last fit: its inputs and the size found.
    mutable std::string _fitText;
    mutable Vec2 _fitBox;
    mutable float _fitFor = -1.0f;
    mutable float _fitted = 0.0f;
};

} // namespace eng

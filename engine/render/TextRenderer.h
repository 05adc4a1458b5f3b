#pragma once
#include "engine/core/Vec2.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TextStyle.h"

#include <string>

namespace eng {

// A text in the world (floating damage numbers). Lengths are world units:
// the style's font size, the box `size` (a width of 0 never wraps) placed
// at the transform by `pivot` (fractions of the box from its bottom-left).
// Glyphs are rasterised for the size the camera shows them at.
class TextRenderer : public Renderer {
public:
    TextRenderer();

    std::string text;
    TextStyle style;
    Vec2 size;
    Vec2 pivot{0.5f, 0.5f};

    void submit(DrawList& list) const override;
    // The laid-out text as last drawn (or laid out now for the current camera).
    const TextLayout& layout() const;

private:
    mutable TextLayout _layout;
};

} // namespace eng

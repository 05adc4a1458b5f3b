/*
 * Lays the text out in local units around the transform's origin, then appends its quads under the
 * object's world matrix.
 */
#include "engine/render/TextRenderer.h"

#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

namespace eng {

TextRenderer::TextRenderer() {
    style.fontSize = 0.5f;
    style.align = TextAlign::Center;
    style.verticalAlign = TextVerticalAlign::Middle;
    style.wrap = false;
}

const TextLayout& TextRenderer::layout() const {
    Camera* camera = Camera::main();
    float ppu = camera ? camera->pixelsPerUnit() : static_cast<float>(Screen::height()) / 10.0f;
    Vec2 scale = transform().lossyScale();
    // The larger axis scale decides, so stretched text is rasterised finely enough for both.
    ppu *= std::max(std::fabs(scale.x), std::fabs(scale.y));
    TextStyle s = style;
    s.wrap = style.wrap && size.x > 0.0f;
    // A pivot of 0.5 and a width of 4 put the box at x -2 to 2. The floor keeps the raster size
    // above zero when the scale is 0.
    _layout.build(text, s, {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}, std::max(ppu, 1e-3f));
    return _layout;
}

void TextRenderer::submit(DrawList& list) const {
    if (text.empty() || color.a <= 0.0f) return;
    layout().appendTo(list, transform().localToWorld(), color, material);
}

} // namespace eng

#include "actors/HpBarRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"

#include <algorithm>

namespace cf {

void HpBarRenderer::submit(eng::DrawList& list) const {
    const float shown = std::clamp(width + transform().localPosition().x, 0.0f, width);
    if (shown <= 0.0f || color.a <= 0.0f) return;
    // The bar's left edge is the parent's origin; this object has moved.
    const eng::Transform* parent = transform().parent();
    const eng::Vec2 left = parent ? parent->position().xy() : transform().position().xy();
    const eng::Vec2 scale = parent ? parent->lossyScale() : eng::Vec2{1, 1};
    list.addSolidRect(eng::Rect{left.x, left.y - height * 0.5f * scale.y, shown * scale.x, height * scale.y}, color);
}

} // namespace cf

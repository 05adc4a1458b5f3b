/*
 * Shrinks an element evenly to its parent's width; without a parent or a positive width the old
 * scale stays.
 */
#include "engine/ui/ScaleToFitWidth.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace eng {

void ScaleToFitWidth::apply() {
    RectTransform& rt = RectTransform::of(gameObject());
    const RectTransform* parent = rt.parentRect();
    const float width = rt.size().x;
    if (!parent || width <= 0.0f) return;
    // 1200 in 900 gives 0.75.
    const float s = std::min(1.0f, parent->size().x / width);
    transform().setLocalScale({s, s, 1.0f});
}

} // namespace eng

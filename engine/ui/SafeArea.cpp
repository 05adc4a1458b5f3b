/*
 * Turns the safe area from pixels into fractions of the screen and uses them as anchors, so an
 * area from 50 to 950 on a 1000 pixel width gives 0.05 and 0.95.
 */
#include "engine/ui/SafeArea.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace eng {

void SafeArea::apply() {
    float w = static_cast<float>(std::max(Screen::width(), 1));
    float h = static_cast<float>(std::max(Screen::height(), 1));
    Rect safe = Screen::safeArea();
    RectTransform& rt = RectTransform::of(gameObject());
    rt.setAnchors({std::clamp(safe.x / w, 0.0f, 1.0f), std::clamp(safe.y / h, 0.0f, 1.0f)},
                  {std::clamp(safe.xMax() / w, 0.0f, 1.0f), std::clamp(safe.yMax() / h, 0.0f, 1.0f)});
    rt.setSizeDelta({0, 0});
    rt.setAnchoredPosition({0, 0});
}

} // namespace eng

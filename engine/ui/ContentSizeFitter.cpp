/*
 * Sizes the element on the chosen axes from a size source on the same object, and leaves it as it
 * is when there is none.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace eng {
namespace {

// An enabled layout group wins wherever it stands among the components, so an image behind a list
// does not set the list's size. Otherwise the first enabled source in component order decides.
const LayoutSizeSource* sourceOf(const GameObject& object) {
    if (auto* group = object.getComponent<LayoutGroup>(); group && group->enabled()) return group;
    for (const auto& component : object.components()) {
        auto* source = cachedCast<const LayoutSizeSource>(component.get());
        if (source && component->enabled()) return source;
    }
    return nullptr;
}

} // namespace

void ContentSizeFitter::fit() {
    if (horizontalFit == FitMode::Unconstrained && verticalFit == FitMode::Unconstrained) return;
    const LayoutSizeSource* source = sourceOf(gameObject());
    if (!source) return;
    Vec2 preferred = source->preferredSize();
    RectTransform& rt = RectTransform::of(gameObject());
    if (horizontalFit == FitMode::PreferredSize) rt.setSizeAxis(0, preferred.x);
    if (verticalFit == FitMode::PreferredSize) rt.setSizeAxis(1, preferred.y);
}

} // namespace eng

/*
 * Writes an element's size from the preferred size of a source on the same object, and reports
 * enabling and disabling to the UISystem, whose count lets LayoutPass::run skip the fit walk while
 * no fitter is on.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace eng {
namespace {

const LayoutSizeSource* sourceOf(const GameObject& object) {
    // An enabled layout group wins over a text or image, whatever the component order; a disabled
    // one is passed over.
    if (auto* group = object.getComponent<LayoutGroup>(); group && group->enabled()) return group;
    for (const auto& component : object.components()) {
        auto* source = cachedCast<const LayoutSizeSource>(component.get());
        if (source && component->enabled()) return source;
    }
    return nullptr;
}

} // namespace

void ContentSizeFitter::onEnable() { scene().system<UISystem>().fitterEnabled(); }

void ContentSizeFitter::onDisable() {
    // findSystem: a scene being torn down must not grow new systems.
    if (auto* ui = scene().findSystem<UISystem>()) ui->fitterDisabled();
}

void ContentSizeFitter::fit() {
    if (horizontalFit == FitMode::Unconstrained && verticalFit == FitMode::Unconstrained) return;
    const LayoutSizeSource* source = sourceOf(gameObject());
    if (!source) return;
    Vec2 preferred = source->preferredSize();
    RectTransform& rt = RectTransform::of(gameObject());
    // Only sizeDelta changes, so the anchors stay and an Unconstrained axis keeps its size.
    if (horizontalFit == FitMode::PreferredSize) rt.setSizeAxis(0, preferred.x);
    if (verticalFit == FitMode::PreferredSize) rt.setSizeAxis(1, preferred.y);
}

} // namespace eng

#include "engine/ui/LayoutPass.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/ScaleToFitWidth.h"
#include "engine/ui/UISystem.h"

namespace eng {
namespace {

template <class T>
T* enabled(T* c) {
    return c && c->enabled() ? c : nullptr;
}

// Looks the layout components of an element's object up again: its
// components changed since the last look (or there was none). Out of line
// so that partsOf, asked three times per element every frame, inlines to a
// compare.
[[gnu::noinline]] void lookUpParts(const GameObject& object, RectTransform::LayoutParts& parts) {
    parts.known = true;
    parts.version = object.componentsVersion();
    parts.safeArea = object.getComponent<SafeArea>();
    parts.scaleToFitWidth = object.getComponent<ScaleToFitWidth>();
    parts.group = object.getComponent<LayoutGroup>();
    parts.fitter = object.getComponent<ContentSizeFitter>();
}

// The layout components of an element's object, looked up again only when
// its components changed (asked anew at each use: a component's own step
// may add components to the object).
inline const RectTransform::LayoutParts& partsOf(const GameObject& object, const RectTransform& rt) {
    RectTransform::LayoutParts& parts = rt.layoutParts();
    if (!parts.known || parts.version != object.componentsVersion()) [[unlikely]]
        lookUpParts(object, parts);
    return parts;
}

template <class T>
T* enabledComponent(const GameObject& object, const RectTransform* rt, T* RectTransform::LayoutParts::*part) {
    return enabled(rt ? partsOf(object, *rt).*part : object.getComponent<T>());
}

} // namespace

void LayoutPass::run(Transform& root) {
    // The fitters' walk calls a fitter that is enabled on an object active
    // in the hierarchy: exactly one the scene has called onEnable on and not
    // onDisable since, which the UISystem counts. With none, the walk would
    // call nothing (a run's display has no fitter; the menu's scroll lists
    // do, and are hidden meanwhile).
    const UISystem* ui = root.gameObject().scene().findSystem<UISystem>();
    if (!ui || ui->enabledFitters() > 0) fit(root);
    arrange(root, nullptr);
}

void LayoutPass::fit(Transform& node) {
    GameObject& object = node.gameObject();
    if (!object.activeInHierarchy()) return;
    for (Transform* child : node.children()) fit(*child);
    const RectTransform* rt = object.getComponentKept<RectTransform>();
    if (auto* fitter = enabledComponent(object, rt, &RectTransform::LayoutParts::fitter)) fitter->fit();
}

void LayoutPass::arrange(Transform& node, const ParentBox* parent) {
    GameObject& object = node.gameObject();
    if (!object.activeInHierarchy()) return;
    const RectTransform* rt = object.getComponentKept<RectTransform>();
    if (auto* safe = enabledComponent(object, rt, &RectTransform::LayoutParts::safeArea)) safe->apply();
    if (!rt) rt = object.getComponentKept<RectTransform>(); // a safe area gives its object one
    if (rt) {
        if (parent)
            rt->syncAnchorsIn(parent->rect, parent->size);
        else
            rt->syncAnchors();
    }
    if (auto* fit = enabledComponent(object, rt, &RectTransform::LayoutParts::scaleToFitWidth)) fit->apply();
    if (auto* group = enabledComponent(object, rt, &RectTransform::LayoutParts::group)) group->arrange();
    // This element's box is settled now: what ran above changes its own
    // anchors and scale, or its children, never its parent's box.
    ParentBox box{rt, {}};
    if (rt) box.size = parent ? rt->sizeIn(parent->size) : rt->size();
    for (Transform* child : node.children()) arrange(*child, &box);
}

} // namespace eng

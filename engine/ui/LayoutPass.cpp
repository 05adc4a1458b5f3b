#include "engine/ui/LayoutPass.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/ScaleToFitWidth.h"

namespace eng {
namespace {

template <class T>
T* enabledComponent(GameObject& object) {
    T* c = object.getComponent<T>();
    return c && c->enabled() ? c : nullptr;
}

} // namespace

void LayoutPass::run(Transform& root) {
    fit(root);
    arrange(root, nullptr);
}

void LayoutPass::fit(Transform& node) {
    GameObject& object = node.gameObject();
    if (!object.activeInHierarchy()) return;
    for (Transform* child : node.children()) fit(*child);
    if (auto* fitter = enabledComponent<ContentSizeFitter>(object)) fitter->fit();
}

void LayoutPass::arrange(Transform& node, const ParentBox* parent) {
    GameObject& object = node.gameObject();
    if (!object.activeInHierarchy()) return;
    if (auto* safe = enabledComponent<SafeArea>(object)) safe->apply();
    const RectTransform* rt = object.getComponent<RectTransform>();
    if (rt) {
        if (parent)
            rt->syncAnchorsIn(parent->rect, parent->size);
        else
            rt->syncAnchors();
    }
    if (auto* fit = enabledComponent<ScaleToFitWidth>(object)) fit->apply();
    if (auto* group = enabledComponent<LayoutGroup>(object)) group->arrange();
    // This element's box is settled now: what ran above changes its own
    // anchors and scale, or its children, never its parent's box.
    ParentBox box{rt, {}};
    if (rt) box.size = parent ? rt->sizeIn(parent->size) : rt->size();
    for (Transform* child : node.children()) arrange(*child, &box);
}

} // namespace eng

/*
 * Holds what the layout groups share: collecting the children to place, measuring one, and turning
 * a distance from the box's left or top edge into anchors, size delta and anchored position. Axis
 * 0 is x and axis 1 is y. Distances on y run down while anchored positions run up, so placeChild
 * flips the sign there.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiAxis.h"

namespace eng {

RectTransform& LayoutGroup::box() const { return RectTransform::of(gameObject()); }

// The result refers to this group's own buffer, which the next call clears and refills, so don't
// keep it across another call.
const std::vector<RectTransform*>& LayoutGroup::collectChildren() const {
    _children.clear();
    for (Transform* child : transform().children()) {
        GameObject& object = child->gameObject();
        if (!object.activeSelf() || object.destroying()) continue;
        if (auto* element = object.getComponent<LayoutElement>();
            element && element->enabled() && element->ignoreLayout)
            continue;
        if (auto* rt = object.getComponent<RectTransform>()) _children.push_back(rt);
    }
    return _children;
}

void LayoutGroup::placeChild(RectTransform& child, int axis, float pos, float size) {
    Vec2 min = child.anchorMin();
    Vec2 max = child.anchorMax();
    if (axis == 0)
        min.x = max.x = 0.0f;
    else
        min.y = max.y = 1.0f;
    child.setAnchors(min, max);
    Vec2 delta = child.sizeDelta();
    axisRef(delta, axis) = size;
    child.setSizeDelta(delta);
    Vec2 pivot = child.pivot();
    // The anchored position is the pivot's, not the edge's. On y, pos 10, size 40 and pivot.y 0.25
    // give -10 - 30 = -40, which leaves the child's top 10 below the box's top.
    float anchored = axis == 0 ? pos + size * pivot.x : -pos - size * (1.0f - pivot.y);
    child.setAnchoredPositionAxis(axis, anchored);
}

float LayoutGroup::childSize(const RectTransform& child, int axis, bool controlled) {
    if (controlled) {
        GameObject& object = child.gameObject();
        if (auto* element = object.getComponent<LayoutElement>(); element && element->enabled()) {
            float preferred = axis == 0 ? element->preferredWidth : element->preferredHeight;
            if (preferred >= 0.0f) return preferred;
        }
        if (auto* group = object.getComponent<LayoutGroup>(); group && group->enabled())
            return axisOf(group->preferredSize(), axis);
        for (const auto& component : object.components()) {
            auto* source = cachedCast<const LayoutSizeSource>(component.get());
            if (source && component->enabled()) return axisOf(source->preferredSize(), axis);
        }
    }
    return axisOf(child.size(), axis);
}

float LayoutGroup::alignmentOn(int axis) const {
    return axis == 0 ? alignmentX(childAlignment) : alignmentFromTop(childAlignment);
}

float LayoutGroup::startOffset(int axis, float required) const {
    float available = axisOf(box().size(), axis);
    float withPadding = required + (axis == 0 ? padding.horizontal() : padding.vertical());
    // With 200 available, 10 of padding on each side and 100 required, the surplus is 80, and an
    // alignment of 0.5 starts the content at 10 + 40 = 50.
    float surplus = available - withPadding;
    return (axis == 0 ? padding.left : padding.top) + surplus * alignmentOn(axis);
}

} // namespace eng

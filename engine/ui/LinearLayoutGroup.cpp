/*
 * Arranges children in a row or column, handling the two axes separately: each child is first
 * sized and aligned across the run, then the whole run is laid along it. Both steps, and
 * preferredSize, measure children through childSize, so the size the group asks for matches what
 * it lays out.
 */
#include "engine/ui/LinearLayoutGroup.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiAxis.h"

#include <algorithm>

namespace eng {

void LinearLayoutGroup::arrange() {
    const auto& children = collectChildren();
    if (children.empty()) return;
    // Across goes first, so a child whose preferred size depends on its current box is measured
    // along the axis with its new cross size.
    arrangeAcross(children);
    arrangeAlong(children);
}

void LinearLayoutGroup::arrangeAcross(const std::vector<RectTransform*>& children) {
    int axis = 1 - _axis;
    float inner = axisOf(box().size(), axis) - paddingTotal(axis);
    for (RectTransform* child : children) {
        float size = controls(axis) && expands(axis) ? inner : childSize(*child, axis, controls(axis));
        float pos = paddingStart(axis) + (inner - size) * alignmentOn(axis);
        placeChild(*child, axis, pos, size);
    }
}

void LinearLayoutGroup::arrangeAlong(const std::vector<RectTransform*>& children) {
    int axis = _axis;
    bool controlled = controls(axis);
    float total = spacing * static_cast<float>(children.size() - 1);
    for (RectTransform* child : children) total += childSize(*child, axis, controlled);
    float inner = axisOf(box().size(), axis) - paddingTotal(axis);
    float share = 0.0f;
    float pos = 0.0f;
    if (expands(axis) && inner > total) {
        // With inner 260, spacing 10 and three children of 60, total is 200 and share is 20. The
        // slots are 80 long and start 90 apart, so the last one ends at 260.
        share = (inner - total) / static_cast<float>(children.size());
        pos = paddingStart(axis);
    } else {
        pos = startOffset(axis, total);
    }
    for (RectTransform* child : children) {
        float own = childSize(*child, axis, controlled);
        float slot = own + share;
        float size = controlled ? slot : own;
        placeChild(*child, axis, pos + (slot - size) * alignmentOn(axis), size);
        pos += slot + spacing;
    }
}

Vec2 LinearLayoutGroup::preferredSize() const {
    const auto& children = collectChildren();
    float along = 0.0f;
    float across = 0.0f;
    for (RectTransform* child : children) {
        along += childSize(*child, _axis, controls(_axis));
        across = std::max(across, childSize(*child, 1 - _axis, controls(1 - _axis)));
    }
    // The empty check keeps the unsigned size() - 1 from wrapping round.
    if (!children.empty()) along += spacing * static_cast<float>(children.size() - 1);
    along += paddingTotal(_axis);
    across += paddingTotal(1 - _axis);
    return _axis == 0 ? Vec2{along, across} : Vec2{across, along};
}

} // namespace eng

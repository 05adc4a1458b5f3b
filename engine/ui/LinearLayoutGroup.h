#pragma once
#include "engine/ui/LayoutGroup.h"

namespace eng {

// Lays children out one after another along an axis (a row or a column)
// with spacing between them; HorizontalLayoutGroup and VerticalLayoutGroup
// fix the axis.
//
// Per axis: `childControl` makes the group size the children (from a
// LayoutElement or the child's own preferred size); otherwise they keep
// their size. `childForceExpand` hands out the spare room: along the
// axis, every child gets an equal share of it (a controlled child grows
// into its share, an uncontrolled one is placed in it by the alignment);
// across the axis, a controlled child fills the box. Without expansion the
// whole run is placed by the child alignment.
class LinearLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;

    void arrange() override;
    Vec2 preferredSize() const override;

protected:
    explicit LinearLayoutGroup(int axis) : _axis(axis) {}

private:
    bool controls(int axis) const { return axis == 0 ? childControlWidth : childControlHeight; }
    bool expands(int axis) const { return axis == 0 ? childForceExpandWidth : childForceExpandHeight; }
    float paddingStart(int axis) const { return axis == 0 ? padding.left : padding.top; }
    float paddingTotal(int axis) const { return axis == 0 ? padding.horizontal() : padding.vertical(); }
    void arrangeAcross(const std::vector<RectTransform*>& children);
    void arrangeAlong(const std::vector<RectTransform*>& children);

    int _axis;
};

} // namespace eng

#pragma once
#include "engine/core/Component.h"
#include "engine/ui/LayoutSizeSource.h"
#include "engine/ui/UiAlignment.h"

#include <vector>

namespace eng {

class RectTransform;

// Inner margins of a box, in canvas units.
struct UiPadding {
    float left = 0, right = 0, top = 0, bottom = 0;
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
};

// Places the active children of its element (those with a RectTransform),
// in child order, every layout pass. Children it places are anchored to
// the box's top-left corner and measured from it, x to the right and y
// downwards; their own anchors, sizes along driven axes and positions are
// overwritten, so tweens of a laid-out child's position do not stick.
class LayoutGroup : public Component, public LayoutSizeSource {
public:
    UiPadding padding;
    UiAlignment childAlignment = UiAlignment::UpperLeft;

    // Sets the children's anchors, sizes and positions.
    virtual void arrange() = 0;

protected:
    RectTransform& box() const;
    // The active children with a RectTransform, in order. The list is
    // reused between passes.
    const std::vector<RectTransform*>& collectChildren() const;
    // Anchors the child to the top-left on `axis` and puts its edge `pos`
    // from the box's left (axis 0) or top (axis 1) edge with `size`.
    static void placeChild(RectTransform& child, int axis, float pos, float size);
    // Distance from the box's left or top edge to the content's, for content
    // `required` long (without padding), by the child alignment.
    float startOffset(int axis, float required) const;
    float alignmentOn(int axis) const;
    // The child's size on an axis as a layout sees it: when the group
    // controls that axis, a LayoutElement's preferred size, else the
    // child's own preferred size (its layout group, text or image), else
    // its current size; when it does not, the current size.
    static float childSize(const RectTransform& child, int axis, bool controlled);

private:
    mutable std::vector<RectTransform*> _children;
};

} // namespace eng

#pragma once

#include "engine/core/Vec2.h"

namespace eng {

class RectTransform;
class Transform;

// One layout of a branch of the interface: first the content size fitters,
// children before parents (a list's content grows with its cells), then,
// parents before children, safe areas, layout groups placing their
// children, and every element's anchors. Inactive branches are skipped.
class LayoutPass {
public:
    static void run(Transform& root);

private:
    // The parent's RectTransform (null when it has none) and its size, for
    // the children: sizes are worked out once per element, top-down.
    struct ParentBox {
        const RectTransform* rect;
        Vec2 size;
    };
    static void fit(Transform& node);
    // `parent` is null for the pass's root, which asks its own parents.
    static void arrange(Transform& node, const ParentBox* parent);
};

} // namespace eng

#pragma once

namespace eng {

class Transform;

// One layout of a branch of the interface: first the content size fitters,
// children before parents (a list's content grows with its cells), then,
// parents before children, safe areas, layout groups placing their
// children, and every element's anchors. Inactive branches are skipped.
class LayoutPass {
public:
    static void run(Transform& root);

private:
    static void fit(Transform& node);
    static void arrange(Transform& node);
};

} // namespace eng

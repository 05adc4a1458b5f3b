#pragma once
#include "engine/core/Component.h"

namespace eng {

// Overrides how a layout group treats its element: preferred sizes in
// canvas units (negative: none, the element's own measure counts), or
// left out of the layout altogether (a badge placed by hand).
class LayoutElement : public Component {
public:
    float preferredWidth = -1.0f;
    float preferredHeight = -1.0f;
    bool ignoreLayout = false;
};

} // namespace eng

#pragma once
#include "engine/core/Vec2.h"

namespace eng {

// Something that knows how big its element wants to be, in canvas units:
// a layout group (room for its children), an image (its sprite's size), a
// text (its lines). A ContentSizeFitter sizes the element from it.
class LayoutSizeSource {
public:
    virtual ~LayoutSizeSource() = default;
    virtual Vec2 preferredSize() const = 0;
};

} // namespace eng

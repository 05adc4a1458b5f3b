#pragma once
#include "engine/core/Color.h"

namespace eng {

// Anything whose colour can be read and written by tweens and skeleton
// animation: user-interface graphics implement it. World renderers are
// reached through TintTarget's Renderer adapter instead, so the render
// module does not depend on this one.
class Tintable {
public:
    virtual ~Tintable() = default;
    virtual Color tint() const = 0;
    virtual void setTint(Color color) = 0;
};

} // namespace eng

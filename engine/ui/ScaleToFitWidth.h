#pragma once
#include "engine/core/Component.h"

namespace eng {

// Scales its element down, evenly, so that its box fits its parent's width
// (never up): a row laid out for a fixed width stays whole on a narrower
// canvas. The layout pass applies it every frame, as SafeArea.
class ScaleToFitWidth : public Component {
public:
    void apply();
};

} // namespace eng

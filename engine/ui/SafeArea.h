#pragma once
#include "engine/core/Component.h"

namespace eng {

// Keeps its element on the part of the screen that notches and system
// bars leave free (Screen::safeArea). Put it on a full-screen child of a
// root canvas and build the interface under it; backgrounds that should
// run to the edges go beside it. The layout pass applies it every frame,
// so rotating or resizing the window follows.
class SafeArea : public Component {
public:
    void apply();
};

} // namespace eng

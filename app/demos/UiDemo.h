#pragma once

namespace eng {
class Scene;
}

namespace app {

// The interface toolkit's demo scene (--demo ui): a menu screen with a HUD
// strip, panels, buttons, toggles, a scrolling grid of cells with a
// scrollbar, coloured rich text and an animated hero, all live (the
// pointer works on it).
void buildUiDemo(eng::Scene& scene);

} // namespace app

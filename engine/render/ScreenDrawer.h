#pragma once

namespace eng {

class DrawList;

// Something that draws in screen pixels after the world, such as a UI
// canvas. Register it with the scene's RenderSystem; it sets its own sort
// keys (DrawList::setKeys with DrawSpace::Screen) before adding quads.
class ScreenDrawer {
public:
    virtual ~ScreenDrawer() = default;
    virtual void submitScreen(DrawList& list) = 0;
};

} // namespace eng

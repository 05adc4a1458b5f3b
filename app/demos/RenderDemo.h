#pragma once

namespace eng {
class Scene;
}

namespace app {

// The renderer's demo scene (--demo render): sprites with fill and fade,
// sorting, a mesh, a line, world and screen text, all in one view.
void buildRenderDemo(eng::Scene& scene);

} // namespace app

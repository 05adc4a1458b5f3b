#pragma once

namespace eng {
class Scene;
class Transform;
} // namespace eng

namespace cf {

// The run's own pieces of the screen, under every menu: the experience bar
// with the level across the top and the necklace's screen-clear flash.
void buildRunOverlay(eng::Scene& scene, eng::Transform& parent);

} // namespace cf

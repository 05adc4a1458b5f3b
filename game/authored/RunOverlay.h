#pragma once

namespace eng {
class Scene;
class Transform;
} // namespace eng

namespace cf {

// The necklace's screen-clear flash, on its own canvas under every screen
// (the in-run display holds the experience bar).
void buildRunOverlay(eng::Scene& scene, eng::Transform& parent);

} // namespace cf

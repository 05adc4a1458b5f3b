#pragma once

namespace eng {
class Scene;
class Transform;
} // namespace eng

namespace cf {

// The floating joystick on its own screen canvas (base and knob hidden
// until a press), under `parent`.
void buildJoystick(eng::Scene& scene, eng::Transform& parent);

} // namespace cf

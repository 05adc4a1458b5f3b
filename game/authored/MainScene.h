#pragma once

namespace cf {

// "Scene/Main": the permanent objects of the one scene (follow camera with its
// confiner, run controller, clock).
void registerMainScene();

} // namespace cf

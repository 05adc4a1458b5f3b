#pragma once

namespace cf {

// "Scene/Main": the permanent objects of the one scene (run controller, clock).
void registerMainScene();

} // namespace cf

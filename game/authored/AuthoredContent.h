#pragma once

namespace cf {

// Registers every authored template (scene, map, hero bodies, prefabs) with
// the engine's resource registry. Called once at start-up by the app.
void registerAuthoredContent();

// Resource path of the one scene the program runs.
inline constexpr const char* kMainScenePath = "Scene/Main";

} // namespace cf

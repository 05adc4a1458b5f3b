#pragma once

namespace eng {
class Scene;
}

namespace cf {

// Registers every authored template (scene, map, hero bodies, prefabs) with
// the engine's resource registry. Called once at start-up by the app.
void registerAuthoredContent();

// Resource path of the one scene the program runs.
inline constexpr const char* kMainScenePath = "Scene/Main";

// The whole game in `scene`: every template registered, the main scene and
// the menu made, and the profile loaded (the menus show it from their first
// frame). For the program and the benchmarks that play it.
void buildGame(eng::Scene& scene);

} // namespace cf

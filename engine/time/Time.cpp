/*
 * Looks up the active scene on each call, so a change of scene shows at once; without one, a
 * zeroed clock answers.
 */
#include "engine/time/Time.h"

#include "engine/core/Scene.h"

namespace eng {
namespace {
const SceneClock kStopped{};
const SceneClock& activeClock() {
    const Scene* scene = Scene::active();
    return scene ? scene->clock() : kStopped;
}
} // namespace

float Time::deltaTime() { return activeClock().deltaTime; }
float Time::time() { return activeClock().time; }
uint64_t Time::frameCount() { return activeClock().frameCount; }

} // namespace eng

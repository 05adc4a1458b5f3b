/*
 * Runs actions later by wrapping each in a routine on one scene component; the handle that delay
 * returns is what cancelDelay takes to stop a pending call.
 */
#include "core/DelayToInvoke.h"

#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace cf {

DelayToInvoke& DelayToInvoke::instance() {
    if (!_instance) {
        eng::Scene* scene = eng::Scene::active();
        ENG_ASSERT(scene, "DelayToInvoke needs a scene");
        _instance = scene->createObject("DelayToInvoke")->addComponent<DelayToInvoke>();
    }
    return *_instance;
}

void DelayToInvoke::awake() { _instance = this; }

void DelayToInvoke::onDestroy() {
    // Only the registered component clears the reference, so when an older one is destroyed late
    // its successor stays registered.
    if (_instance.get() == this) _instance = nullptr;
}

eng::Routine DelayToInvoke::delayToInvokeDo(std::function<void()> action, float delaySeconds) {
    co_await eng::wait(delaySeconds);
    action();
}

eng::RoutineHandle DelayToInvoke::delay(std::function<void()> action, float delaySeconds) {
    return startRoutine(delayToInvokeDo(std::move(action), delaySeconds));
}

void DelayToInvoke::cancelDelay(eng::RoutineHandle handle) { stopRoutine(handle); }

} // namespace cf

/*
 * Connects a component to the services of its scene: timers, routines and activation. They are
 * reached through the owning game object, and that path asserts an owner, so these calls belong
 * after attachment.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace eng {

Component::~Component() = default;

Scene& Component::scene() const { return gameObject().scene(); }

bool Component::isActiveAndEnabled() const { return _enabled && gameObject().activeInHierarchy(); }

void Component::setEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    scene().refreshWalkable(*this);
    // Under an inactive owner only the flag and the scene's walk state change; no hook runs.
    if (!_gameObject->activeInHierarchy()) return;
    if (enabled) {
        scene().wake(*_gameObject);
    } else if (_enabledCalled) {
        // Cleared before the call, so an onDisable that toggles the component again cannot run
        // twice for one onEnable.
        _enabledCalled = false;
        onDisable();
    }
}

void Component::invoke(std::string_view name, float delaySeconds, std::function<void()> action) {
    // The invoker gets an absolute time: a 0.5 s delay asked for at clock time 10 is due at 10.5.
    scene().invoker().add(*this, name, scene().clock().time + delaySeconds, std::move(action));
}

void Component::cancelInvoke(std::string_view name) { scene().invoker().cancel(*this, name); }

void Component::cancelAllInvokes() { scene().invoker().cancelAll(*this); }

bool Component::isInvoking(std::string_view name) const { return scene().invoker().pending(*this, name); }

RoutineHandle Component::startRoutine(Routine routine) { return scene().routines().start(*this, std::move(routine)); }

void Component::stopRoutine(RoutineHandle handle) { scene().routines().stop(handle); }

void Component::stopAllRoutines() { scene().routines().stopAll(*this); }

} // namespace eng

#pragma once
#include "engine/core/Object.h"

#include <functional>
#include <string_view>

namespace eng {

class Collider2D;
class GameObject;
class Routine;
class Scene;
class Transform;

// Handle of a routine started on a component; 0 is none.
using RoutineHandle = uint64_t;

// Behaviour attached to a GameObject. The scene calls the hooks in the frame
// order: awake when the object first becomes active (after its template has
// set the fields), onEnable/onDisable as it turns on and off, start before the
// first update, then fixedUpdate per 0.02 s physics step, update and
// lateUpdate per frame, trigger notices after each physics step, onDestroy
// when it is removed at the end of a frame.
class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject& gameObject() const { return *_gameObject; }
    Transform& transform() const;
    Scene& scene() const;

    bool enabled() const { return _enabled; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void fixedUpdate(float /*dt*/) {}
    virtual void update(float /*dt*/) {}
    virtual void lateUpdate(float /*dt*/) {}
    virtual void onTriggerEnter(Collider2D& /*other*/) {}
    virtual void onTriggerExit(Collider2D& /*other*/) {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

    // Delayed call by name: runs `action` after `delaySeconds` of game time.
    // The name is what cancelInvoke and isInvoking match; every pending call
    // dies with this component.
    void invoke(std::string_view name, float delaySeconds, std::function<void()> action);
    void cancelInvoke(std::string_view name);
    void cancelAllInvokes();
    bool isInvoking(std::string_view name) const;

    // Runs the routine on this component until it finishes; it is stopped
    // when the component is destroyed or its object deactivated.
    RoutineHandle startRoutine(Routine routine);
    void stopRoutine(RoutineHandle handle);
    void stopAllRoutines();

private:
    friend class GameObject;
    friend class Scene;

    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _enabledCalled = false; // onEnable has run without a matching onDisable
    bool _destroying = false;
    size_t _sceneIndex = 0;
};

} // namespace eng

#pragma once
#include "engine/core/Assert.h"
#include "engine/core/Object.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>
#include <type_traits>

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

    // The owner; a component is usable once GameObject::addComponent has
    // attached it (not in its constructor).
    GameObject& gameObject() const {
        ENG_ASSERT(_gameObject, "component used before it was added to a game object");
        return *_gameObject;
    }
    // The owner's transform, kept beside the owner: components ask for it
    // many times a frame.
    Transform& transform() const {
        ENG_ASSERT(_transform, "component used before it was added to a game object");
        return *_transform;
    }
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
    // The object model and the component's two services keep their
    // bookkeeping on the component (hook slots, pending calls, live routines),
    // so that a frame walks plain lists; see GameObject.
    friend class GameObject;
    friend class Invoker;
    friend class RoutineRunner;
    friend class Scene;

    // The per-frame hooks the scene walks lists for; a component is only put
    // on the lists of the hooks its class overrides.
    enum FrameHook : uint8_t { FixedUpdateHook = 0, UpdateHook = 1, LateUpdateHook = 2 };
    static constexpr size_t kFrameHookCount = 3;
    template <class T>
    static constexpr uint8_t frameHooksOf();

    GameObject* _gameObject = nullptr;
    Transform* _transform = nullptr; // the owner's, which lives as long as it
    bool _enabled = true;
    // The owner's activeInHierarchy, kept by the owner: the frame's walk of
    // the hook lists (pooled objects' components included) reads this
    // instead of each owner.
    bool _objectActive = true;
    bool _awoken = false;
    bool _inAwake = false; // awake is running: its onEnable waits for it to return
    bool _started = false;
    bool _enabledCalled = false;                        // onEnable has run without a matching onDisable
    bool _destroyCalled = false;                        // onDestroy has run
    bool _destroying = false;                           // this component alone is queued for destruction
    uint8_t _frameHooks = 0;                            // bit per FrameHook
    std::array<uint32_t, kFrameHookCount> _hookSlots{}; // index in each of the scene's hook lists
    mutable uint32_t _pendingInvokes = 0;               // calls of this component waiting in the invoker
    uint32_t _liveRoutines = 0;                         // routines of this component not yet stopped
};

// A class overrides a hook unless the name, looked up from it, still finds
// Component's own declaration. Anything else (an override anywhere between,
// an overload, a hook declared protected) counts as overriding, so the hook
// is always called: a wrong guess only costs a call, never skips one.
template <class T>
constexpr uint8_t Component::frameHooksOf() {
    uint8_t hooks = 0;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::fixedUpdate), void (Component::*)(float)>; })
        hooks |= 1u << FixedUpdateHook;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::update), void (Component::*)(float)>; })
        hooks |= 1u << UpdateHook;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::lateUpdate), void (Component::*)(float)>; })
        hooks |= 1u << LateUpdateHook;
    return hooks;
}

} // namespace eng

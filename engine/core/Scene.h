#pragma once
#include "engine/core/EngineContext.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneSystem.h"
#include "engine/core/Template.h"
#include "engine/core/Vec3.h"
#include "engine/time/Invoker.h"
#include "engine/time/RoutineRunner.h"
#include "engine/time/SceneClock.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Component;
class GameObject;
class Transform;

// Owns every game object and runs the frame. One tick:
//  1. systems' beginFrame (input)
//  2. start() of components not yet started
//  3. fixed steps of 0.02 s from an accumulator: fixedUpdate, then systems'
//     fixedStep (physics: queued moves, Box2D step, trigger notices)
//  4. update
//  5. due delayed calls, then routines
//  6. systems' animate (tweens, skeletons)
//  7. lateUpdate (camera follow)
//  8. end-of-frame destroys
//  9. systems' render
// Objects and components created during a phase join from the next phase
// that has not started yet; nothing is removed from a list while it is walked.
//
// Destroying. The end-of-frame pass runs onDisable and then onDestroy for the
// whole subtree while all of it still exists, then deletes it. Objects that
// those hooks create under the dying tree die with it (with their hooks); an
// object they move out of it still dies, and its new parent forgets it.
// destroyImmediate called from those hooks is queued like destroy (the pass
// keeps going until the queue is empty), so no object vanishes under a hook.
// The scene's destructor repeats the pass until nothing is left, so objects
// made by onDestroy during teardown are torn down as well.
class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // A scene belongs to the engine context current when it was made.
    // The scene that templates and services create objects in: the current
    // context's most recently made live scene, unless another was made
    // active (tick makes its scene active).
    static Scene* active();
    void makeActive();
    EngineContext& context() const { return _context; }
    // This scene's game time; Time's static readers show the active scene's.
    const SceneClock& clock() const { return _clock; }

    GameObject* createObject(std::string name = "GameObject", Transform* parent = nullptr);
    // Builds the template's tree, parents it and places it (world position),
    // then wakes it. Null when the template is null.
    GameObject* instantiate(const Template* tmpl, Transform* parent = nullptr);
    GameObject* instantiate(const Template* tmpl, Vec3 position, Transform* parent = nullptr);

    // Marks the object and its subtree for destruction at the end of the frame.
    void destroy(GameObject* object);
    void destroy(Component* component);
    // Destroys at once; never call it on an object whose hooks are running.
    // Called from an onDisable or onDestroy it becomes destroy(): the object
    // goes before the end-of-frame pass finishes (never under a running hook).
    void destroyImmediate(GameObject* object);

    void tick(float dt);

    // Looked up by a number given to each system class on first use (an
    // array read: components ask for theirs every frame).
    template <class T>
    T& system() {
        if (T* found = findSystem<T>()) return *found;
        auto owned = std::make_unique<T>(*this);
        T& ref = *owned;
        addSystem(systemSlot<T>(), std::move(owned));
        return ref;
    }
    template <class T>
    T* findSystem() const {
        const size_t slot = systemSlot<T>();
        return slot < _systemsBySlot.size() ? static_cast<T*>(_systemsBySlot[slot]) : nullptr;
    }

    // First active root object with the name, or null.
    GameObject* find(std::string_view name) const;
    std::vector<GameObject*> rootObjects() const;
    size_t objectCount() const { return _liveObjects; }

    Invoker& invoker() { return _invoker; }
    RoutineRunner& routines() { return _routines; }
    float fixedAccumulator() const { return _fixedAccumulator; }
    // Counts the changes of its objects' physics layers: a reader that keeps
    // layers (the physics world) reads them again only after it moved.
    uint32_t layerChanges() const { return _layerChanges; }

private:
    friend class GameObject; // an object wakes, activates and destroys itself through the scene's lists
    friend class Component;  // a component enables itself and joins the hook lists

    template <class T>
    static size_t systemSlot() {
        static const size_t slot = nextSystemSlot();
        return slot;
    }
    static size_t nextSystemSlot();
    void addSystem(size_t slot, std::unique_ptr<SceneSystem> system);
    void sortSystems();
    template <class Hook>
    void forEachSystem(Hook hook);
    GameObject* build(const Template* tmpl, Transform* parent, const Vec3* position);
    void registerComponent(Component* component);
    void unregisterComponent(Component* component);
    // After a component's start, enabled or owner-active flag changed: its
    // entries in _hookWalkable follow.
    void refreshWalkable(const Component& component);
    static bool walkable(const Component& component); // the walk calls its hooks
    // Awake and enable, or queue them while a template is being built.
    void wake(GameObject& object);
    // Refreshes the activation of the object's children after its own changed.
    void refreshChildren(GameObject& object);
    void runStarts();
    void runFixedSteps(float dt);
    template <class Hook>
    void forEachLiveComponent(size_t frameHook, Hook hook);
    void flushDestroys();
    void destroyNow(GameObject* object);
    void destroyComponentNow(Component* component);
    // Hooks of a doomed set (see destroyNow); true when any ran.
    bool runDestroyHooks();
    bool collectDoomedDescendants();
    void releaseServices(Component& component);
    void compactHookLists();
    void compactObjects();
    void tearDown();

    std::vector<std::unique_ptr<GameObject>> _objects; // in creation order; null once deleted
    size_t _liveObjects = 0;
    bool _objectsDirty = false;
    // Components per per-frame hook, in creation order; null once removed.
    std::array<std::vector<Component*>, 3> _hookLists;
    // Beside each hook list, per entry: 1 when the walk calls it (started,
    // enabled, its object active), so that the walk passes the many idle
    // pooled components without reading them.
    std::array<std::vector<uint8_t>, 3> _hookWalkable;
    bool _hookListsDirty = false;
    std::vector<Ref<Component>> _pendingStart;
    // Destroy queues and the batches being worked off; swapped, never freed,
    // so that a frame with destroys allocates nothing.
    std::vector<Ref<GameObject>> _destroyQueue;
    std::vector<Ref<GameObject>> _destroyBatch;
    std::vector<Ref<Component>> _componentDestroyQueue;
    std::vector<Ref<Component>> _componentDestroyBatch;
    std::vector<GameObject*> _doomed;            // the subtree destroyNow works on
    std::vector<Ref<GameObject>> _refreshStack;  // children being refreshed, innermost last
    std::vector<Ref<GameObject>> _deferredWakes; // objects that asked to wake during a build
    std::vector<std::unique_ptr<SceneSystem>> _systems;
    std::vector<SceneSystem*> _systemsBySlot; // by systemSlot<T>(); null where this scene has none
    EngineContext& _context;
    SceneClock _clock;
    Invoker _invoker;
    RoutineRunner _routines{_clock};
    float _fixedAccumulator = 0.0f;
    uint32_t _layerChanges = 0;
    int _buildDepth = 0;
    size_t _buildFirstObject = 0; // first object made by the outermost build
    int _walkingSystems = 0;
    int _destroyDepth = 0; // inside destroyNow or destroyComponentNow
};

} // namespace eng

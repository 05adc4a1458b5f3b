#include "engine/core/Scene.h"

#include "engine/core/Assert.h"
#include "engine/core/CompactSlots.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SetBytes.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <atomic>
#include <string>

namespace eng {
namespace {

// Rounds of hooks a dying tree may need because its own hooks add to it, and
// rounds of teardown because onDestroy made new objects. Real content needs
// one or two; the caps only stop a hook that adds forever.
constexpr int kMaxDestroyRounds = 16;
constexpr int kMaxTeardownRounds = 16;

} // namespace

Scene::Scene() : _context(EngineContext::current()) { _context.addScene(*this); }

Scene::~Scene() {
    tearDown();
    _systemsBySlot.clear(); // systems being destroyed find no others
    _systems.clear();
    _context.removeScene(*this);
}

void Scene::tearDown() {
    for (int round = 0; _liveObjects > 0 && round < kMaxTeardownRounds; ++round) {
        for (size_t i = 0; i < _objects.size(); ++i) {
            GameObject* object = _objects[i].get();
            if (object && !object->transform().parent()) destroy(object);
        }
        flushDestroys();
    }
    if (_liveObjects > 0) {
        logError("Scene: onDestroy kept making objects while the scene was torn down; " + std::to_string(_liveObjects) +
                 " deleted without their hooks");
        for (auto& object : _objects)
            if (object)
                for (auto& c : object->_components) releaseServices(*c);
    }
    // Last made first: children before their parents.
    while (!_objects.empty()) _objects.pop_back();
    _liveObjects = 0;
}

Scene* Scene::active() { return EngineContext::current().activeScene(); }

void Scene::makeActive() { _context.setActiveScene(*this); }

size_t Scene::nextSystemSlot() {
    static std::atomic<size_t> next{0};
    return next++;
}

void Scene::addSystem(size_t slot, std::unique_ptr<SceneSystem> system) {
    if (_systemsBySlot.size() <= slot) _systemsBySlot.resize(slot + 1, nullptr);
    _systemsBySlot[slot] = system.get();
    _systems.push_back(std::move(system));
    // A system made during a walk of the list (a first tween started by a
    // callback) joins the sorted order once that walk is over.
    if (_walkingSystems == 0) sortSystems();
}

void Scene::sortSystems() {
    std::stable_sort(_systems.begin(), _systems.end(),
                     [](const auto& a, const auto& b) { return a->order() < b->order(); });
}

template <class Hook>
void Scene::forEachSystem(Hook hook) {
    ++_walkingSystems;
    size_t count = _systems.size();
    for (size_t i = 0; i < count; ++i) hook(*_systems[i]);
    if (--_walkingSystems == 0 && _systems.size() != count) sortSystems();
}

GameObject* Scene::createObject(std::string name, Transform* parent) {
    _objects.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject* object = _objects.back().get();
    object->_sceneIndex = _objects.size() - 1;
    ++_liveObjects;
    if (parent) object->transform().setParent(parent, false);
    return object;
}

GameObject* Scene::instantiate(const Template* tmpl, Transform* parent) { return build(tmpl, parent, nullptr); }

GameObject* Scene::instantiate(const Template* tmpl, Vec3 position, Transform* parent) {
    return build(tmpl, parent, &position);
}

GameObject* Scene::build(const Template* tmpl, Transform* parent, const Vec3* position) {
    if (!tmpl) return nullptr;
    if (_buildDepth == 0) _buildFirstObject = _objects.size();
    size_t firstNew = _objects.size();
    ++_buildDepth;
    GameObject* root = tmpl->build(*this);
    --_buildDepth;
    if (root && parent) root->transform().setParent(parent, false);
    if (root && position) root->transform().setPosition(*position);
    if (_buildDepth == 0) {
        // Wake everything built, parents before children, now that the
        // factory has set every field; then older objects the factory gave
        // components to.
        for (size_t i = firstNew; i < _objects.size(); ++i)
            if (_objects[i]) wake(*_objects[i]);
        for (size_t i = 0; i < _deferredWakes.size(); ++i)
            if (GameObject* object = _deferredWakes[i].get()) wake(*object);
        _deferredWakes.clear();
    }
    return root;
}

void Scene::wake(GameObject& object) {
    if (!object.activeInHierarchy()) return;
    if (_buildDepth > 0) {
        // Objects of the build are woken when it ends; older ones are noted.
        if (object._sceneIndex < _buildFirstObject) _deferredWakes.emplace_back(&object);
        return;
    }
    // Indexes, not iterators: awake may add components to this object.
    for (size_t i = 0; i < object._components.size(); ++i) {
        if (!object.activeInHierarchy()) return; // a hook deactivated it: the rest waits
        Component* c = object._components[i].get();
        if (!c->_awoken) {
            c->_awoken = true;
            c->_inAwake = true;
            c->awake();
            c->_inAwake = false;
            if (!object.activeInHierarchy()) return;
        }
        // A nested wake (awake adding a component) must not enable a
        // component whose awake has not returned yet; the outer call does.
        if (c->_enabled && !c->_enabledCalled && !c->_inAwake && !c->_destroying && !object.destroying()) {
            c->_enabledCalled = true;
            if (!c->_started) _pendingStart.emplace_back(c);
            c->onEnable();
        }
    }
}

void Scene::refreshChildren(GameObject& object) {
    // A shared stack instead of a copy of the child list: nested refreshes
    // push above this one's part, and the refs skip children that a hook
    // destroyed at once.
    size_t begin = _refreshStack.size();
    for (Transform* child : object.transform().children()) _refreshStack.emplace_back(&child->gameObject());
    size_t end = _refreshStack.size();
    for (size_t i = begin; i < end; ++i)
        if (GameObject* child = _refreshStack[i].get()) child->refreshActiveInHierarchy();
    _refreshStack.resize(begin);
}

bool Scene::walkable(const Component& c) { return c._started && c._enabled && c._objectActive; }

void Scene::registerComponent(Component* component) {
    for (size_t hook = 0; hook < Component::kFrameHookCount; ++hook) {
        if (!(component->_frameHooks & (1u << hook))) continue;
        component->_hookSlots[hook] = static_cast<uint32_t>(_hookLists[hook].size());
        _hookLists[hook].push_back(component);
        _hookWalkable[hook].push_back(walkable(*component) ? 1 : 0);
    }
}

void Scene::refreshWalkable(const Component& component) {
    for (size_t hook = 0; hook < Component::kFrameHookCount; ++hook) {
        if (!(component._frameHooks & (1u << hook))) continue;
        const uint32_t slot = component._hookSlots[hook];
        if (slot < _hookLists[hook].size() && _hookLists[hook][slot] == &component)
            _hookWalkable[hook][slot] = walkable(component) ? 1 : 0;
    }
}

void Scene::unregisterComponent(Component* component) {
    for (size_t hook = 0; hook < Component::kFrameHookCount; ++hook) {
        if (!(component->_frameHooks & (1u << hook))) continue;
        std::vector<Component*>& list = _hookLists[hook];
        uint32_t slot = component->_hookSlots[hook];
        if (slot < list.size() && list[slot] == component) {
            list[slot] = nullptr;
            _hookWalkable[hook][slot] = 0;
            _hookListsDirty = true;
        }
    }
}

void Scene::compactHookLists() {
    for (size_t hook = 0; hook < Component::kFrameHookCount; ++hook) {
        bool dirty = _hookListsDirty;
        std::vector<uint8_t>& walkFlags = _hookWalkable[hook];
        // Entries that keep their slot keep their byte, which every change of
        // the flags keeps current (refreshWalkable); moved ones take theirs along.
        compactSlots(_hookLists[hook], dirty, [hook, &walkFlags](Component& c, size_t slot) {
            c._hookSlots[hook] = static_cast<uint32_t>(slot);
            walkFlags[slot] = walkable(c) ? 1 : 0; // slots below this one are settled already
        });
        walkFlags.resize(_hookLists[hook].size());
    }
    _hookListsDirty = false;
}

void Scene::compactObjects() {
    compactSlots(_objects, _objectsDirty, [](GameObject& o, size_t index) { o._sceneIndex = index; });
}

template <class Hook>
void Scene::forEachLiveComponent(size_t frameHook, Hook hook) {
    // Components added meanwhile sit past `count` and wait for the next phase.
    std::vector<Component*>& list = _hookLists[frameHook];
    const std::vector<uint8_t>& walkFlags = _hookWalkable[frameHook];
    size_t count = list.size();
    // Five in six entries are idle pooled components, in long runs: they
    // are passed over eight at a time (nextSetByte). No hook runs while the
    // bytes are read, so each one passed is current.
    for (size_t i = nextSetByte(walkFlags.data(), 0, count); i < count;
         i = nextSetByte(walkFlags.data(), i + 1, count)) {
        Component* c = list[i];
        if (c && walkable(*c)) hook(*c); // isActiveAndEnabled, from the component alone
    }
}

void Scene::runStarts() {
    // start() may enable further components; they are started in this pass.
    // A component going away at the end of this frame is not started.
    for (size_t i = 0; i < _pendingStart.size(); ++i) {
        Component* c = _pendingStart[i].get();
        if (!c || c->_started || !c->isActiveAndEnabled() || c->_destroying || c->gameObject().destroying()) continue;
        c->_started = true;
        refreshWalkable(*c);
        c->start();
    }
    // Components switched off before their start leave the list; wake puts
    // them back when they are switched on again.
    _pendingStart.erase(std::remove_if(_pendingStart.begin(), _pendingStart.end(),
                                       [](const Ref<Component>& r) { return !r || r->_started || !r->_enabledCalled; }),
                        _pendingStart.end());
}

void Scene::runFixedSteps(float dt) {
    _fixedAccumulator += dt;
    float frameDelta = _clock.deltaTime;
    while (_fixedAccumulator >= Time::fixedDeltaTime - 1e-6f) {
        _fixedAccumulator -= Time::fixedDeltaTime;
        _clock.deltaTime = Time::fixedDeltaTime;
        forEachLiveComponent(Component::FixedUpdateHook, [](Component& c) { c.fixedUpdate(Time::fixedDeltaTime); });
        forEachSystem([](SceneSystem& s) { s.fixedStep(Time::fixedDeltaTime); });
    }
    if (_fixedAccumulator < 0.0f) _fixedAccumulator = 0.0f;
    _clock.deltaTime = frameDelta;
}

void Scene::tick(float dt) {
    makeActive();
    dt = std::clamp(dt, 0.0f, Time::maximumDeltaTime);
    _clock.deltaTime = dt;
    _clock.time += dt;
    ++_clock.frameCount;

    forEachSystem([dt](SceneSystem& s) { s.beginFrame(dt); });
    runStarts();
    runFixedSteps(dt);
    forEachLiveComponent(Component::UpdateHook, [dt](Component& c) { c.update(dt); });
    _invoker.runDue(_clock.time);
    _routines.resumeDue(_clock.time, _clock.frameCount);
    forEachSystem([dt](SceneSystem& s) { s.animate(dt); });
    forEachLiveComponent(Component::LateUpdateHook, [dt](Component& c) { c.lateUpdate(dt); });
    flushDestroys();
    compactHookLists();
    compactObjects();
    forEachSystem([](SceneSystem& s) { s.render(); });
}

void Scene::destroy(GameObject* object) {
    // Queued even under a destroyed parent: if it is taken out from there
    // before the frame ends, it still goes, as asked.
    if (!object || object->_destroying || object->_doomed) return;
    object->_destroying = true;
    _destroyQueue.emplace_back(object);
}

void Scene::destroy(Component* component) {
    if (!component || component->_destroying || component->_destroyCalled) return;
    component->_destroying = true;
    _componentDestroyQueue.emplace_back(component);
}

void Scene::destroyImmediate(GameObject* object) {
    if (!object || object->_doomed) return;
    if (_destroyDepth > 0) {
        destroy(object); // joins the pass that is running
        return;
    }
    destroyNow(object);
}

void Scene::flushDestroys() {
    // onDestroy may destroy more; keep going until nothing is queued.
    while (!_destroyQueue.empty() || !_componentDestroyQueue.empty()) {
        _componentDestroyBatch.swap(_componentDestroyQueue);
        for (size_t i = 0; i < _componentDestroyBatch.size(); ++i)
            if (Component* c = _componentDestroyBatch[i].get()) destroyComponentNow(c);
        _componentDestroyBatch.clear();
        _destroyBatch.swap(_destroyQueue);
        for (size_t i = 0; i < _destroyBatch.size(); ++i)
            if (GameObject* o = _destroyBatch[i].get()) destroyNow(o);
        _destroyBatch.clear();
    }
}

void Scene::releaseServices(Component& c) {
    _invoker.cancelAll(c);
    _routines.stopAll(c);
    unregisterComponent(&c);
}

void Scene::destroyComponentNow(Component* c) {
    ++_destroyDepth;
    if (c->_enabledCalled) {
        c->_enabledCalled = false;
        c->onDisable();
    }
    if (c->_awoken && !c->_destroyCalled) {
        c->_destroyCalled = true;
        c->onDestroy();
    }
    releaseServices(*c);
    std::unique_ptr<Component> owned = c->_gameObject->releaseComponent(c);
    --_destroyDepth;
}

bool Scene::collectDoomedDescendants() {
    bool grew = false;
    for (size_t i = 0; i < _doomed.size(); ++i) {
        for (Transform* child : _doomed[i]->transform().children()) {
            GameObject& o = child->gameObject();
            if (o._doomed) continue;
            o._doomed = true;
            _doomed.push_back(&o);
            grew = true;
        }
    }
    return grew;
}

bool Scene::runDestroyHooks() {
    // Every onDisable, then every onDestroy, while the whole tree exists.
    bool ran = false;
    for (size_t i = 0; i < _doomed.size(); ++i) {
        GameObject* o = _doomed[i];
        for (size_t k = 0; k < o->_components.size(); ++k) {
            Component* c = o->_components[k].get();
            if (!c->_enabledCalled) continue;
            c->_enabledCalled = false;
            c->onDisable();
            ran = true;
        }
    }
    for (size_t i = 0; i < _doomed.size(); ++i) {
        GameObject* o = _doomed[i];
        for (size_t k = 0; k < o->_components.size(); ++k) {
            Component* c = o->_components[k].get();
            if (!c->_awoken || c->_destroyCalled) continue;
            c->_destroyCalled = true;
            c->onDestroy();
            ran = true;
        }
    }
    return ran;
}

void Scene::destroyNow(GameObject* root) {
    if (root->_doomed) return; // already in the pass that is running
    ++_destroyDepth;
    ENG_ASSERT(_doomed.empty(), "destroy passes do not nest");
    root->_doomed = true;
    _doomed.push_back(root);
    collectDoomedDescendants();
    // Hooks may hang new objects or components on the dying tree; they get
    // their hooks in a further round and die with it.
    for (int round = 0; round < kMaxDestroyRounds; ++round) {
        bool ran = runDestroyHooks();
        bool grew = collectDoomedDescendants();
        if (!ran && !grew) break;
    }
    // Unhook the dying from living parents: the root, and anything a hook
    // moved out of the tree.
    for (GameObject* o : _doomed) {
        Transform* parent = o->transform().parent();
        if (parent && !parent->gameObject()._doomed) parent->detachChild(&o->transform());
    }
    for (GameObject* o : _doomed)
        for (auto& c : o->_components) releaseServices(*c);
    // Children before parents, so that nothing is deleted above a live child.
    for (size_t i = _doomed.size(); i-- > 0;) {
        GameObject* o = _doomed[i];
        ENG_ASSERT(_objects[o->_sceneIndex].get() == o, "an object's scene index points back at it");
        _objects[o->_sceneIndex].reset();
        --_liveObjects;
    }
    _objectsDirty = true;
    _doomed.clear();
    --_destroyDepth;
}

GameObject* Scene::find(std::string_view name) const {
    for (const auto& o : _objects)
        if (o && !o->transform().parent() && o->activeInHierarchy() && o->name() == name) return o.get();
    return nullptr;
}

std::vector<GameObject*> Scene::rootObjects() const {
    std::vector<GameObject*> roots;
    for (const auto& o : _objects)
        if (o && !o->transform().parent()) roots.push_back(o.get());
    return roots;
}

} // namespace eng

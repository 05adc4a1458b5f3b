#include "engine/core/Scene.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <cassert>

namespace eng {
namespace {

std::vector<Scene*>& liveScenes() {
    static std::vector<Scene*> scenes;
    return scenes;
}
Scene* g_active = nullptr;

void collectSubtree(GameObject& root, std::vector<GameObject*>& out) {
    out.push_back(&root);
    for (Transform* child : root.transform().children()) collectSubtree(child->gameObject(), out);
}

} // namespace

Scene::Scene() {
    liveScenes().push_back(this);
    g_active = this;
}

Scene::~Scene() {
    _tearingDown = true;
    for (auto& object : _objects)
        if (object && !object->transform().parent()) destroy(object.get());
    flushDestroys();
    _objects.clear();
    _systemsByType.clear();
    _systems.clear();
    auto& scenes = liveScenes();
    scenes.erase(std::remove(scenes.begin(), scenes.end(), this), scenes.end());
    if (g_active == this) g_active = scenes.empty() ? nullptr : scenes.back();
}

Scene* Scene::active() { return g_active; }

void Scene::makeActive() { g_active = this; }

void Scene::addSystem(std::type_index type, std::unique_ptr<SceneSystem> system) {
    _systemsByType[type] = system.get();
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
    if (parent) object->transform().setParent(parent, false);
    return object;
}

GameObject* Scene::instantiate(const Template* tmpl, Transform* parent) {
    return build(tmpl, parent, nullptr);
}

GameObject* Scene::instantiate(const Template* tmpl, Vec3 position, Transform* parent) {
    return build(tmpl, parent, &position);
}

GameObject* Scene::build(const Template* tmpl, Transform* parent, const Vec3* position) {
    if (!tmpl) return nullptr;
    size_t firstNew = _objects.size();
    ++_buildDepth;
    GameObject* root = tmpl->build(*this);
    --_buildDepth;
    if (root && parent) root->transform().setParent(parent, false);
    if (root && position) root->transform().setPosition(*position);
    if (_buildDepth == 0) {
        // Wake everything built, parents before children, now that the
        // factory has set every field.
        for (size_t i = firstNew; i < _objects.size(); ++i)
            if (_objects[i] && _objects[i]->activeInHierarchy()) wake(*_objects[i]);
    }
    return root;
}

void Scene::wake(GameObject& object) {
    if (_buildDepth > 0 || !object.activeInHierarchy()) return;
    // Indexes, not iterators: awake may add components to this object.
    for (size_t i = 0; i < object._components.size(); ++i) {
        Component* c = object._components[i].get();
        if (!c->_awoken) {
            c->_awoken = true;
            c->awake();
        }
        if (!object.activeInHierarchy()) return; // awake deactivated it
        if (c->_enabled && !c->_enabledCalled && !c->_destroying) {
            c->_enabledCalled = true;
            if (!c->_started) _pendingStart.emplace_back(c);
            c->onEnable();
        }
    }
}

void Scene::registerComponent(Component* component) {
    component->_sceneIndex = _components.size();
    _components.push_back(component);
}

void Scene::unregisterComponent(Component* component) {
    if (component->_sceneIndex < _components.size() && _components[component->_sceneIndex] == component) {
        _components[component->_sceneIndex] = nullptr;
        _componentsDirty = true;
    }
}

void Scene::compactComponents() {
    if (!_componentsDirty) return;
    size_t out = 0;
    for (size_t i = 0; i < _components.size(); ++i) {
        if (!_components[i]) continue;
        _components[i]->_sceneIndex = out;
        _components[out++] = _components[i];
    }
    _components.resize(out);
    _componentsDirty = false;
}

template <class Hook>
void Scene::forEachLiveComponent(Hook hook) {
    // Components added meanwhile sit past `count` and wait for the next phase.
    size_t count = _components.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = _components[i];
        if (c && c->_started && c->isActiveAndEnabled()) hook(*c);
    }
}

void Scene::runStarts() {
    // start() may enable further components; they are started in this pass.
    for (size_t i = 0; i < _pendingStart.size(); ++i) {
        Component* c = _pendingStart[i].get();
        if (!c || c->_started || !c->isActiveAndEnabled()) continue;
        c->_started = true;
        c->start();
    }
    _pendingStart.erase(std::remove_if(_pendingStart.begin(), _pendingStart.end(),
                                       [](const Ref<Component>& r) { return !r || r->_started; }),
                        _pendingStart.end());
}

void Scene::runFixedSteps(float dt) {
    _fixedAccumulator += dt;
    float frameDelta = Time::_deltaTime;
    while (_fixedAccumulator >= Time::fixedDeltaTime - 1e-6f) {
        _fixedAccumulator -= Time::fixedDeltaTime;
        Time::_deltaTime = Time::fixedDeltaTime;
        forEachLiveComponent([](Component& c) { c.fixedUpdate(Time::fixedDeltaTime); });
        forEachSystem([](SceneSystem& s) { s.fixedStep(Time::fixedDeltaTime); });
    }
    if (_fixedAccumulator < 0.0f) _fixedAccumulator = 0.0f;
    Time::_deltaTime = frameDelta;
}

void Scene::tick(float dt) {
    makeActive();
    dt = std::clamp(dt, 0.0f, Time::maximumDeltaTime);
    Time::_deltaTime = dt;
    Time::_time += dt;
    ++Time::_frameCount;

    forEachSystem([dt](SceneSystem& s) { s.beginFrame(dt); });
    runStarts();
    runFixedSteps(dt);
    forEachLiveComponent([dt](Component& c) { c.update(dt); });
    _invoker.runDue(Time::_time);
    _routines.resumeDue(Time::_time, Time::_frameCount);
    forEachSystem([dt](SceneSystem& s) { s.animate(dt); });
    forEachLiveComponent([dt](Component& c) { c.lateUpdate(dt); });
    flushDestroys();
    compactComponents();
    forEachSystem([](SceneSystem& s) { s.render(); });
}

void Scene::destroy(GameObject* object) {
    if (!object || object->_destroying) return;
    object->markDestroying();
    _destroyQueue.emplace_back(object);
}

void Scene::destroy(Component* component) {
    if (!component || component->_destroying) return;
    component->_destroying = true;
    _componentDestroyQueue.emplace_back(component);
}

void Scene::destroyImmediate(GameObject* object) {
    if (!object) return;
    object->markDestroying();
    destroyNow(object);
    compactComponents();
}

void Scene::flushDestroys() {
    // onDestroy may destroy more; keep going until nothing is queued.
    while (!_destroyQueue.empty() || !_componentDestroyQueue.empty()) {
        std::vector<Ref<Component>> components;
        components.swap(_componentDestroyQueue);
        for (auto& ref : components)
            if (Component* c = ref.get()) destroyComponentNow(c);
        std::vector<Ref<GameObject>> objects;
        objects.swap(_destroyQueue);
        for (auto& ref : objects)
            if (GameObject* o = ref.get()) destroyNow(o);
    }
    auto live = std::remove(_objects.begin(), _objects.end(), nullptr);
    _objects.erase(live, _objects.end());
}

void Scene::destroyComponentNow(Component* c) {
    if (c->_enabledCalled) {
        c->_enabledCalled = false;
        c->onDisable();
    }
    if (c->_awoken) c->onDestroy();
    _invoker.cancelAll(*c);
    _routines.stopAll(*c);
    unregisterComponent(c);
    std::unique_ptr<Component> owned = c->_gameObject->releaseComponent(c);
}

void Scene::destroyNow(GameObject* root) {
    std::vector<GameObject*> subtree;
    collectSubtree(*root, subtree);
    // Every hook runs while the whole subtree still exists.
    for (GameObject* o : subtree) {
        for (size_t i = 0; i < o->_components.size(); ++i) {
            Component* c = o->_components[i].get();
            if (c->_enabledCalled) {
                c->_enabledCalled = false;
                c->onDisable();
            }
        }
    }
    for (GameObject* o : subtree) {
        for (size_t i = 0; i < o->_components.size(); ++i) {
            Component* c = o->_components[i].get();
            if (c->_awoken) c->onDestroy();
        }
    }
    if (Transform* parent = root->transform().parent()) parent->detachChild(&root->transform());
    for (GameObject* o : subtree) {
        for (auto& c : o->_components) {
            _invoker.cancelAll(*c);
            _routines.stopAll(*c);
            unregisterComponent(c.get());
        }
    }
    // Hooks above may have created objects, so look the doomed ones up now.
    for (GameObject* o : subtree) o->_doomed = true;
    for (auto& slot : _objects)
        if (slot && slot->_doomed) slot.reset();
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

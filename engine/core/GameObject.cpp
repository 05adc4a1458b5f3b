/*
 * Keeps a game object's activation and component list in step with its scene. A setActive call
 * recomputes the effective state, copies it to the components, runs their hooks and then moves on
 * to the children. Attaching a component links it to this object and registers it with the scene,
 * which wakes the object if it is active.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Assert.h"
#include "engine/core/Component.h"
#include "engine/core/Scene.h"

#include <algorithm>

namespace eng {

GameObject::GameObject(Scene& scene, std::string name) : _scene(&scene), _name(std::move(name)), _transform(*this) {}

GameObject::~GameObject() = default;

void GameObject::setLayer(int layer) {
    ENG_ASSERT(layer >= 0 && layer < 32, "physics layers are 0..31");
    if (_layer == layer) return;
    _layer = layer;
    ++_scene->_layerChanges;
}

bool GameObject::destroying() const {
    // Walks up the parents on each call, so the answer follows a reparenting at once.
    for (const GameObject* o = this; o; o = o->_transform.parent() ? &o->_transform.parent()->gameObject() : nullptr)
        if (o->_destroying || o->_doomed) return true;
    return false;
}

void GameObject::setActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    refreshActiveInHierarchy();
}

void GameObject::refreshActiveInHierarchy() {
    Transform* parent = _transform.parent();
    // Under an inactive parent this stays false: setActive(true) there only records _activeSelf
    // and wakes nothing.
    bool now = _activeSelf && (!parent || parent->gameObject()._activeInHierarchy);
    // Children depend only on this object's state: if it holds, so do they.
    if (now == _activeInHierarchy) return;
    _activeInHierarchy = now;
    // Every component gets the new state before the first hook runs, so a hook that checks a
    // sibling reads the current value.
    for (auto& c : _components) {
        c->_objectActive = now;
        _scene->refreshWalkable(*c);
    }
    if (now) {
        _scene->wake(*this);
    } else {
        // By index, because a hook may add a component and reallocate the list.
        for (size_t i = 0; i < _components.size(); ++i) {
            Component* c = _components[i].get();
            if (c->_enabledCalled) {
                c->_enabledCalled = false;
                c->onDisable();
            }
            c->stopAllRoutines();
            if (_activeInHierarchy) return; // a hook switched it back on; that call refreshed everything
        }
    }
    // A hook switched it back; the nested call has refreshed the children.
    if (_activeInHierarchy != now) return;
    _scene->refreshChildren(*this);
}

void GameObject::attachComponent(std::unique_ptr<Component> component, uint8_t frameHooks) {
    Component* raw = component.get();
    // The links come before registration and waking, since hooks use gameObject() and transform().
    raw->_gameObject = this;
    raw->_transform = &_transform;
    raw->_frameHooks = frameHooks;
    raw->_objectActive = _activeInHierarchy;
    // Most objects carry a few components: one allocation instead of three.
    if (_components.empty()) _components.reserve(4);
    _components.push_back(std::move(component));
    ++_componentsVersion;
    _scene->registerComponent(raw);
    if (_activeInHierarchy) _scene->wake(*this);
}

std::unique_ptr<Component> GameObject::releaseComponent(Component* component) {
    auto it = std::find_if(_components.begin(), _components.end(),
                           [&](const std::unique_ptr<Component>& c) { return c.get() == component; });
    if (it == _components.end()) return nullptr;
    std::unique_ptr<Component> owned = std::move(*it);
    _components.erase(it);
    // Makes getComponentKept search again instead of returning the removed component.
    ++_componentsVersion;
    return owned;
}

} // namespace eng

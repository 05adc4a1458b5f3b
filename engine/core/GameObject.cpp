#include "engine/core/GameObject.h"

#include "engine/core/Component.h"
#include "engine/core/Scene.h"

#include <algorithm>
#include <cassert>

namespace eng {

GameObject::GameObject(Scene& scene, std::string name) : _scene(&scene), _name(std::move(name)), _transform(*this) {}

GameObject::~GameObject() = default;

void GameObject::setLayer(int layer) {
    assert(layer >= 0 && layer < 32 && "physics layers are 0..31");
    _layer = layer;
}

void GameObject::setActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    refreshActiveInHierarchy();
}

void GameObject::refreshActiveInHierarchy() {
    Transform* parent = _transform.parent();
    bool now = _activeSelf && (!parent || parent->gameObject()._activeInHierarchy);
    if (now != _activeInHierarchy) {
        _activeInHierarchy = now;
        if (now) {
            _scene->wake(*this);
        } else {
            for (size_t i = 0; i < _components.size(); ++i) {
                Component* c = _components[i].get();
                if (c->_enabledCalled) {
                    c->_enabledCalled = false;
                    c->onDisable();
                }
                c->stopAllRoutines();
            }
        }
    }
    // Children read our state, so they refresh even when ours did not change
    // (a re-parented subtree may now sit under an inactive parent).
    std::vector<Transform*> children = _transform.children();
    for (Transform* child : children) child->gameObject().refreshActiveInHierarchy();
}

void GameObject::attachComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->_gameObject = this;
    _components.push_back(std::move(component));
    _scene->registerComponent(raw);
    if (_activeInHierarchy) _scene->wake(*this);
}

void GameObject::markDestroying() {
    _destroying = true;
    for (auto& c : _components) c->_destroying = true;
    for (Transform* child : _transform.children()) child->gameObject().markDestroying();
}

std::unique_ptr<Component> GameObject::releaseComponent(Component* component) {
    auto it = std::find_if(_components.begin(), _components.end(),
                           [&](const std::unique_ptr<Component>& c) { return c.get() == component; });
    if (it == _components.end()) return nullptr;
    std::unique_ptr<Component> owned = std::move(*it);
    _components.erase(it);
    return owned;
}

} // namespace eng

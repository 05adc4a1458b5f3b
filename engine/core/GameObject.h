#pragma once
#include "engine/core/CachedCast.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include <cstdint>

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace eng {

class Scene;

// A node of the scene: name, tag, physics layer, activation, a transform and
// components. Owned by its Scene; create with Scene::createObject or a
// template, remove with Scene::destroy (takes effect at the end of the frame).
class GameObject : public Object {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject() override;

    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }
    const std::string& tag() const { return _tag; }
    void setTag(std::string tag) { _tag = std::move(tag); }
    bool compareTag(std::string_view tag) const { return _tag == tag; }
    // Physics layer, 0..31.
    int layer() const { return _layer; }
    void setLayer(int layer);

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    void setActive(bool active);
    // Marked for destruction at the end of this frame, itself or through a
    // parent (still usable until then). A child taken out from under a
    // destroyed parent before the frame ends is no longer destroying.
    bool destroying() const;

    Transform& transform() { return _transform; }
    const Transform& transform() const { return _transform; }
    Scene& scene() const { return *_scene; }
    // The object's place in its scene's list of objects: of two roots, the
    // one with the smaller place comes first in Scene::rootObjects().
    size_t sceneIndex() const { return _sceneIndex; }

    template <class T, class... Args>
    T* addComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        attachComponent(std::move(component), Component::frameHooksOf<T>());
        return raw;
    }
    template <class T>
    T* getComponent() const {
        for (const auto& c : _components)
            if (auto* hit = cachedCast<T>(c.get())) return hit;
        return nullptr;
    }
    // getComponent<T>() for the one class an object is asked for over and
    // over (the layout pass asks every element for its RectTransform every
    // frame, a read of each component's class before it): the answer is
    // kept with componentsVersion() and is still the answer while no
    // component is added or taken away. One class at a time: asking this
    // way for another replaces it.
    template <class T>
    T* getComponentKept() const {
        if (_kept.type != &typeid(T) || _kept.version != _componentsVersion)
            _kept = {&typeid(T), _componentsVersion, getComponent<T>()};
        return static_cast<T*>(_kept.component);
    }
    // Depth first, this object first; inactive objects only when asked.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy) return nullptr;
        if (T* own = getComponent<T>()) return own;
        for (Transform* child : _transform.children())
            if (T* hit = child->gameObject().getComponentInChildren<T>(includeInactive)) return hit;
        return nullptr;
    }
    template <class T>
    void getComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy) return;
        for (const auto& c : _components)
            if (auto* hit = cachedCast<T>(c.get())) out.push_back(hit);
        for (Transform* child : _transform.children())
            child->gameObject().getComponentsInChildren<T>(out, includeInactive);
    }
    template <class T>
    T* getComponentInParent() const {
        for (const Transform* t = &_transform; t; t = t->parent())
            if (T* hit = t->gameObject().getComponent<T>()) return hit;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }
    // Changes whenever a component is added or taken away: what was found
    // among the components is still the answer while it stays the same.
    uint32_t componentsVersion() const { return _componentsVersion; }

private:
    // One object model in three classes: the scene runs the lifecycle over the
    // objects' own flags, a transform refreshes its subtree's activation, and a
    // component reaches its owner's component list; handles would only add a
    // lookup to every frame's walk.
    friend class Scene;
    friend class Transform;
    friend class Component;

    void attachComponent(std::unique_ptr<Component> component, uint8_t frameHooks);
    // Recomputes activeInHierarchy for this subtree and sends enable/disable.
    void refreshActiveInHierarchy();
    std::unique_ptr<Component> releaseComponent(Component* component);

    Scene* _scene;
    size_t _sceneIndex = 0; // slot in the scene's object list
    std::string _name;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _destroying = false; // Scene::destroy was called on this object
    bool _doomed = false;     // its hooks are being run by the scene's destroy pass; deleted after
    Transform _transform;
    std::vector<std::unique_ptr<Component>> _components;
    uint32_t _componentsVersion = 0;
    struct Kept {
        const std::type_info* type = nullptr;
        uint32_t version = 0;
        void* component = nullptr; // the T* getComponent<T>() gave
    };
    mutable Kept _kept;
};

} // namespace eng

#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {

// One value of a component (a colour, a sprite), read and written through a
// pair of plain functions. The component is held as a Ref, so a holder can
// ask whether it is still alive before touching it; `target` is the object
// the functions work on (the component itself or one of its interfaces) and
// is only valid while the component lives. Copying is cheap and allocates
// nothing, so tweens and skeleton parts keep these by value.
template <class Value>
class ComponentProperty {
public:
    using Getter = Value (*)(const void* target);
    using Setter = void (*)(void* target, Value value);

    ComponentProperty() = default;
    ComponentProperty(Component& owner, void* target, Getter getter, Setter setter)
        : _owner(&owner), _target(target), _get(getter), _set(setter) {}

    // False when empty or once the component has been destroyed.
    explicit operator bool() const { return static_cast<bool>(_owner); }
    Component* owner() const { return _owner.get(); }
    // The component's identity, also after it died (for matching).
    ObjectId id() const { return _owner.id(); }

    // Only while alive (check with operator bool first).
    Value get() const { return _get(_target); }
    void set(Value value) const { _set(_target, value); }

private:
    Ref<Component> _owner;
    void* _target = nullptr;
    Getter _get = nullptr;
    Setter _set = nullptr;
};

} // namespace eng

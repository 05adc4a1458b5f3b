#pragma once
#include "engine/core/Assert.h"
#include "engine/core/Object.h"

#include <cstddef>
#include <type_traits>

namespace eng {

// A weak, generation-checked pointer to an engine object. It reads as null
// once the target has been destroyed, so long-lived holders (listeners,
// singletons, targets of other objects) never touch freed memory.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {} // NOLINT: null converts implicitly, as with pointers
    Ref(T* target) : _ptr(target), _id(target ? static_cast<const Object*>(target)->id() : ObjectId{}) {} // NOLINT

    // Upcasts are implicit. The id is kept even when the target is dead, so
    // a converted ref still equals the refs made from the same object.
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : _ptr(static_cast<T*>(other.get())), _id(other.id()) {} // NOLINT

    T* get() const { return _ptr && Object::isAlive(_id) ? _ptr : nullptr; }
    // Dereferencing is for a target known to be alive; test with bool first.
    T* operator->() const { return checked(); }
    T& operator*() const { return *checked(); }
    explicit operator bool() const { return get() != nullptr; }

    ObjectId id() const { return _id; }
    // Two refs are equal when they were made from the same object, even after it died.
    bool operator==(const Ref& other) const { return _id == other._id; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

private:
    T* checked() const {
        T* target = get();
        ENG_ASSERT(target, "Ref dereferenced while null or after its target was destroyed");
        return target;
    }

    T* _ptr = nullptr;
    ObjectId _id;
};

} // namespace eng

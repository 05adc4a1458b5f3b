#pragma once
#include "core/Payload.h"
#include "engine/core/Object.h"

#include <cstring>
#include <type_traits>

namespace cf {

// A target object and one of its methods taking the payload. Two listeners
// are equal when they name the same target and the same method, so a freshly
// built listener removes an earlier registration. A target that is an engine
// object is held weakly: once it is destroyed the listener is skipped.
class Listener {
public:
    template <auto Method, class T>
    static Listener of(T* target) {
        static_assert(std::is_member_function_pointer_v<decltype(Method)>);
        Listener l;
        l._target = target;
        l._call = [](void* t, const Payload& p) { (static_cast<T*>(t)->*Method)(p); };
        auto method = Method;
        static_assert(sizeof(method) <= sizeof(l._method));
        std::memcpy(l._method, &method, sizeof(method));
        if constexpr (std::is_base_of_v<eng::Object, T>) {
            l._tracked = true;
            l._targetId = static_cast<const eng::Object*>(target)->id();
        }
        return l;
    }

    bool targetAlive() const { return !_tracked || eng::Object::isAlive(_targetId); }
    void operator()(const Payload& payload) const { _call(_target, payload); }
    bool operator==(const Listener& other) const {
        return _target == other._target && _targetId == other._targetId &&
               std::memcmp(_method, other._method, sizeof _method) == 0;
    }

private:
    Listener() = default;
    void* _target = nullptr;
    void (*_call)(void*, const Payload&) = nullptr;
    unsigned char _method[2 * sizeof(void*)] = {}; // the member pointer's bytes, for equality
    eng::ObjectId _targetId;
    bool _tracked = false;
};

} // namespace cf

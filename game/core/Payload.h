#pragma once
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <string>
#include <type_traits>

namespace cf {

// The one boxed value an event carries: nothing, a 32-bit integer, a float,
// a value of an identifier enumeration (with its type), or a reference to a
// scene object. Small and copyable: events never allocate.
class Payload {
public:
    enum class Kind : uint8_t { None, Int, Float, Enum, Object };

    Payload() = default;
    Payload(int32_t value) : _kind(Kind::Int), _int(value) {}   // NOLINT: boxing is implicit
    Payload(float value) : _kind(Kind::Float), _float(value) {} // NOLINT
    template <class E, class = std::enable_if_t<std::is_enum_v<E>>>
    Payload(E value) : _kind(Kind::Enum), _int(static_cast<int32_t>(value)), _enumType(typeTag<E>()) {} // NOLINT
    Payload(eng::Object* object) : _kind(Kind::Object), _object(object) {}                              // NOLINT

    Kind kind() const { return _kind; }
    bool isNone() const { return _kind == Kind::None; }

    // Readers for the type an event's catalogue fixes; reading another type
    // is a programming error and asserts.
    int32_t asInt() const;
    float asFloat() const;
    template <class E>
    E asEnum() const {
        assertEnum(typeTag<E>());
        return static_cast<E>(_int);
    }
    template <class T>
    T* asObject() const {
        return _kind == Kind::Object ? dynamic_cast<T*>(_object.get()) : nullptr;
    }
    template <class E>
    bool holds() const {
        return _kind == Kind::Enum && _enumType == typeTag<E>();
    }

    // The value written as text the way the game's numeric readers parse it:
    // integers and floats as numbers (shortest round trip), anything else as
    // a name that is not a number ("" for none).
    std::string toText() const;

private:
    template <class E>
    static const void* typeTag() {
        static const char tag = 0;
        return &tag;
    }
    void assertEnum(const void* tag) const;

    Kind _kind = Kind::None;
    int32_t _int = 0;
    float _float = 0.0f;
    const void* _enumType = nullptr;
    eng::Ref<eng::Object> _object;
};

} // namespace cf

#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace eng {

// dynamic_cast<T*>(object) for the object model's lookups (getComponent and
// the like), remembered per most-derived class. A failed dynamic_cast walks
// the class tree comparing type names with strcmp, and the frame asks for
// components thousands of times, most of them misses; but where T lies
// inside an object (or that it is no T) depends only on the object's
// most-derived class, so each pair of class and T is cast once and then
// read from a small table: a type load, a compare and an add.
//
// The one case that rule does not cover, an object still being built or
// torn down whose class has virtual bases, does not occur: no class of the
// tree inherits virtually (a base under construction reads as its own
// class, and without virtual bases its layout is that class's).
// The table is per thread and per T, 64 slots mapped by the type's address;
// two classes that share a slot take turns (a miss is one dynamic_cast).
template <class T, class Base>
T* cachedCast(Base* object) {
    if (!object) return nullptr;
    struct Slot {
        const std::type_info* type;
        std::ptrdiff_t offset; // from object to its T, or kNone
    };
    constexpr std::ptrdiff_t kNone = PTRDIFF_MIN;
    constexpr size_t kSlots = 64;
    static thread_local Slot slots[kSlots];
    const std::type_info* type = &typeid(*object);
    Slot& slot = slots[(reinterpret_cast<uintptr_t>(type) >> 4) % kSlots];
    char* base = reinterpret_cast<char*>(const_cast<std::remove_cv_t<Base>*>(object));
    if (slot.type != type) {
        T* hit = dynamic_cast<T*>(object);
        slot.type = type;
        slot.offset = hit ? reinterpret_cast<char*>(const_cast<std::remove_cv_t<T>*>(hit)) - base : kNone;
        return hit;
    }
    return slot.offset == kNone ? nullptr : reinterpret_cast<T*>(base + slot.offset);
}

} // namespace eng

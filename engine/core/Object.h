#pragma once
#include <cstdint>

namespace eng {

// Identifies one live engine object. A slot is reused after its object dies,
// with a new generation, so a stale id never matches a newer object.
struct ObjectId {
    uint32_t slot = 0;
    uint32_t generation = 0;
    constexpr bool operator==(const ObjectId&) const = default;
};

// Base of everything a Ref can point at (game objects and components).
// Constructing one takes a registry slot; destroying it bumps the slot's
// generation, which turns every Ref to it into null.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId id() const { return _id; }
    static bool isAlive(ObjectId id);

private:
    ObjectId _id;
};

} // namespace eng

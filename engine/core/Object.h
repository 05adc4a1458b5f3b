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
    // Inline: every Ref read asks it, thousands of times a frame.
    static bool isAlive(ObjectId id) {
        return id.slot != 0 && id.slot < _generationCount && _generations[id.slot] == id.generation;
    }

private:
    // The registry's table of generations by slot (see Object.cpp), as
    // plain values that need no start-up order; refreshed whenever the table
    // changes.
    static inline const uint32_t* _generations = nullptr;
    static inline uint32_t _generationCount = 0;
    static void publish();

    ObjectId _id;
};

} // namespace eng

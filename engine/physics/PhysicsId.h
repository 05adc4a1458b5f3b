#pragma once
#include <cstdint>

namespace eng {

class Collider2D;
class PhysicsWorld;
class RigidBody2D;

// The name of a record kept by a PhysicsWorld, as Box2D v3 names its bodies
// and shapes by id: the world, a slot and the generation of the slot. The
// world keeps everything it knows about a body or a collider in its own
// records; a component holds only this. A record that was freed (its slot
// reused or not) no longer matches an old id's generation, and the world
// asserts on such an id. A default id names nothing.
template <class Owner>
struct PhysicsId {
    PhysicsWorld* world = nullptr;
    uint32_t index = 0;
    uint32_t generation = 0; // never 0 in a live record

    explicit operator bool() const { return world != nullptr; }
};

using BodyId = PhysicsId<RigidBody2D>;
using ColliderId = PhysicsId<Collider2D>;

} // namespace eng

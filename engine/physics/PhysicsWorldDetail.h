#pragma once
// Shared by the files that make up PhysicsWorld (PhysicsWorld.cpp: the fixed
// step and the trigger notices; PhysicsWorldBodies.cpp: bodies and colliders
// entering and leaving the world; PhysicsWorldQueries.cpp: line casts and
// overlaps). Not for use outside engine/physics: it speaks Box2D's types.
#include "engine/core/Affine2D.h"
#include "engine/core/Angle.h"
#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody2D.h"

#include <box2d/box2d.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {
namespace physics_detail {

constexpr float kDegreesToRadians = kPi / 180.0f;
// Shapes that moved by less than this (world units) since they were last
// handed to Box2D are left alone: rounding noise of a moving or spinning
// body is not a change of size.
constexpr float kShapeTolerance = 1e-5f;

inline b2Vec2 toB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 fromB2(b2Vec2 v) { return {v.x, v.y}; }
inline bool isFinite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

inline Collider2D* colliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

// A transform seen as a body: the body sits at the transform's world
// position with its world rotation; what is left of the world matrix (the
// scale) is the linear map from local units into that unscaled frame.
struct BodyFrame {
    Affine2D parentWorld; // identity for a root transform
    Vec2 position;
    float rotation = 0.0f; // world degrees
    Affine2D linear;       // no translation
};

inline BodyFrame frameOf(const Transform& t) {
    BodyFrame frame;
    Affine2D world;
    if (Transform* parent = t.parent()) {
        frame.parentWorld = parent->localToWorld();
        world = t.localToWorld(); // the parent's world times the local matrix, kept by the transform
    } else {
        world = frame.parentWorld * t.localMatrix();
    }
    frame.position = {world.tx, world.ty};
    frame.rotation = t.rotation();
    frame.linear = {world.a, world.b, world.c, world.d, 0.0f, 0.0f};
    if (frame.rotation != 0.0f) frame.linear = Affine2D::trs({}, -frame.rotation, {1.0f, 1.0f}) * frame.linear;
    return frame;
}

inline bool isFinite(const BodyFrame& frame) { return isFinite(frame.position) && std::isfinite(frame.rotation); }

// What a collider with a broken transform or size gets until it heals: a
// tiny shape of its own kind at its body's origin.
inline ColliderShape speck(ColliderShape::Kind kind) {
    constexpr float h = 0.005f;
    ColliderShape shape;
    shape.kind = kind;
    shape.corners = {Vec2{-h, -h}, Vec2{h, -h}, Vec2{h, h}, Vec2{-h, h}};
    shape.radius = h;
    return shape;
}

// The nearest rigid body on the collider's object or above it.
inline RigidBody2D* findBody(const Collider2D& collider, const RigidBody2D* exclude) {
    for (const Transform* t = &collider.transform(); t; t = t->parent())
        for (const auto& component : t->gameObject().components())
            if (auto* body = cachedCast<RigidBody2D>(component.get()); body && body != exclude) return body;
    return nullptr;
}

// Fills one of the two Box2D shapes from our outline and returns it.
inline const b2Shape& toB2Shape(const ColliderShape& shape, b2PolygonShape& polygon, b2CircleShape& circle) {
    if (shape.kind == ColliderShape::Kind::Circle) {
        circle.m_p = toB2(shape.center);
        circle.m_radius = shape.radius;
        return circle;
    }
    b2Vec2 points[4];
    for (size_t i = 0; i < 4; ++i) points[i] = toB2(shape.corners[i]);
    polygon.Set(points, 4);
    return polygon;
}

inline void writeInPlace(const ColliderShape& shape, b2Shape& target) {
    if (shape.kind == ColliderShape::Kind::Circle) {
        auto& circle = static_cast<b2CircleShape&>(target);
        circle.m_p = toB2(shape.center);
        circle.m_radius = shape.radius;
        return;
    }
    b2Vec2 points[4];
    for (size_t i = 0; i < 4; ++i) points[i] = toB2(shape.corners[i]);
    static_cast<b2PolygonShape&>(target).Set(points, 4);
}

// A fixture's record in Box2D's broad phase. Circles and polygons (all this
// bridge makes) have one child, so one proxy; GetAABB hands out its first
// field.
inline b2FixtureProxy& proxyOf(b2Fixture& fixture) {
    ENG_ASSERT(fixture.GetShape()->GetType() == b2Shape::e_circle ||
                   fixture.GetShape()->GetType() == b2Shape::e_polygon,
               "a fixture of one child");
    return *reinterpret_cast<b2FixtureProxy*>(const_cast<b2AABB*>(&fixture.GetAABB(0)));
}

// b2DynamicTree::MoveProxy(proxy, box, displacement) keeps a proxy where
// it is (and the broad phase then has nothing to search) when its fat box
// `fat` still holds `box` and lies within 0.4 units (four extensions)
// around the fat box a move would give it now: that box widened by
// b2_aabbExtension, and by four times the displacement ahead. This is that
// test, made before the call so that the call is made only where it
// re-inserts. It is Box2D's own: the same sums (the products by four are
// exact), so it decides as the library does.
inline bool keepsFatBox(const b2AABB& fat, const b2AABB& box, b2Vec2 displacement) {
    const b2Vec2 r(b2_aabbExtension, b2_aabbExtension);
    b2AABB grown{box.lowerBound - r, box.upperBound + r};
    const b2Vec2 d = b2_aabbMultiplier * displacement;
    if (d.x < 0.0f)
        grown.lowerBound.x += d.x;
    else
        grown.upperBound.x += d.x;
    if (d.y < 0.0f)
        grown.lowerBound.y += d.y;
    else
        grown.upperBound.y += d.y;
    if (!fat.Contains(box)) return false;
    const b2AABB huge{grown.lowerBound - 4.0f * r, grown.upperBound + 4.0f * r};
    return huge.Contains(fat);
}

// b2BroadPhase::MoveProxy, called only where it changes the tree.
inline void moveProxy(b2BroadPhase& tree, int32 proxyId, const b2AABB& box, b2Vec2 displacement) {
    if (!keepsFatBox(tree.GetFatAABB(proxyId), box, displacement)) tree.MoveProxy(proxyId, box, displacement);
}

// What a shape's box in Box2D's tree is made of, for a body that is not
// turned: the offsets of its lowest and highest points from the body's
// position (a polygon's least and greatest vertex coordinates, a circle's
// centre) and the skin or radius around them.
struct ShapeBounds {
    b2Vec2 low{0.0f, 0.0f}, high{0.0f, 0.0f};
    float radius = 0.0f;
};

inline ShapeBounds boundsOf(const b2Shape& shape) {
    ShapeBounds bounds;
    bounds.radius = shape.m_radius;
    if (shape.GetType() == b2Shape::e_circle) {
        bounds.low = bounds.high = static_cast<const b2CircleShape&>(shape).m_p;
        return bounds;
    }
    const auto& polygon = static_cast<const b2PolygonShape&>(shape);
    bounds.low = bounds.high = polygon.m_vertices[0];
    for (int32 i = 1; i < polygon.m_count; ++i) {
        bounds.low = b2Min(bounds.low, polygon.m_vertices[i]);
        bounds.high = b2Max(bounds.high, polygon.m_vertices[i]);
    }
    return bounds;
}

// The box ComputeAABB gives the shape at `placed`, from its bounds alone,
// when the rotation is none (sine 0, cosine 1, as b2Rot(0) has): false,
// and `box` untouched, otherwise. Exact: unturned, ComputeAABB adds the
// position to each vertex (the products by 1 and 0 change nothing) and
// takes the least and greatest of the sums; rounding keeps order, so that
// is the least and greatest vertex plus the position, rounded once, as
// here. A circle's centre is added the same way. It spares reading the
// shape (a cache miss per body on each step).
// Whether `box` is the one ComputeAABB gives the fixture's shape at `placed`.
inline bool sameBox(const b2AABB& box, const b2Fixture& fixture, const b2Transform& placed) {
    b2AABB computed;
    fixture.GetShape()->ComputeAABB(&computed, placed, 0);
    return computed.lowerBound == box.lowerBound && computed.upperBound == box.upperBound;
}

inline bool unturnedBox(const ShapeBounds& bounds, const b2Transform& placed, b2AABB& box) {
    if (placed.q.s != 0.0f || placed.q.c != 1.0f) return false;
    const b2Vec2 r(bounds.radius, bounds.radius);
    box.lowerBound = (placed.p + bounds.low) - r;
    box.upperBound = (placed.p + bounds.high) + r;
    return true;
}

// b2Body::SetTransform(to, angle) for a body that keeps its angle, in two
// halves, less what it does again: it works out the rotation's sine and
// cosine anew and each fixture's box twice from the same transform, and
// calls into the tree for every proxy even where the fat box still fits.
// The first half writes what it writes (the transform's position and the
// sweep's centre; each proxy's box is then the caller's, by unturnedBox or
// boxProxies) and touches no tree; the second makes
// its moves of the proxies, over its fixture list with no displacement.
// Between the two the caller may lead the proxies (moveProxy with the
// step's displacement, from the boxes just written). The sweep's start
// (c0) is left as it was: only a step with a length reads it, and the next
// SetTransform writes it. SetTransform would also ask the next step for a
// pair search (see the nudge in PhysicsWorld::fixedStep).
inline void placeKeepingAngle(b2Body& body, b2Vec2 to) {
    auto& transform = const_cast<b2Transform&>(body.GetTransform());
    transform.p = to;
    const_cast<b2Vec2&>(body.GetWorldCenter()) = b2Mul(transform, body.GetLocalCenter());
}
inline void boxProxies(b2Body& body) {
    for (b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext())
        f->GetShape()->ComputeAABB(&proxyOf(*f).aabb, body.GetTransform(), 0);
}
inline void settleProxies(b2BroadPhase& tree, b2Body& body) {
    for (b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) {
        const b2FixtureProxy& proxy = proxyOf(*f);
        moveProxy(tree, proxy.proxyId, proxy.aabb, b2Vec2(0.0f, 0.0f));
    }
}

// Re-reads every fixture box of the body into the broad phase after a shape
// changed in place (Box2D has no narrower call for it).
inline void resyncBroadPhase(b2Body& body) { body.SetTransform(body.GetPosition(), body.GetAngle()); }

// Removes list[index] by moving the last entry into its place; `slotOf`
// gives the place field of the record an entry names.
template <class SlotOf>
inline void swapRemove(std::vector<uint32_t>& list, size_t index, SlotOf slotOf) {
    ENG_ASSERT(index < list.size(), "a contact index within its list");
    uint32_t last = list.back();
    list[index] = last;
    slotOf(last) = index;
    list.pop_back();
}

// A free slot of a record table (reused first), its generation advanced.
template <class Record>
inline uint32_t takeSlot(std::vector<Record>& records, std::vector<uint32_t>& free) {
    uint32_t index;
    if (!free.empty()) {
        index = free.back();
        free.pop_back();
    } else {
        index = static_cast<uint32_t>(records.size());
        records.emplace_back();
    }
    uint32_t generation = records[index].generation + 1;
    if (generation == 0) generation = 1; // 0 names nothing
    records[index] = Record{};
    records[index].generation = generation;
    return index;
}

} // namespace physics_detail

// Which pairs may touch: layers against masks both ways, and at least one
// trigger. Box2D has already excluded fixtures of the same body and pairs
// without a moving body. It asks for every new pair of boxes that overlap
// (in a crowd, mostly monsters that ignore each other), so the rules travel
// in the fixture's own filter data instead of a lookup: the low and high
// halves of the mask in categoryBits and maskBits, the layer and the trigger
// flag in groupIndex (which only Box2D's own filter would read).
struct PhysicsWorld::ContactRules : b2ContactFilter {
    struct Rules {
        uint32_t mask;
        int layer;
        bool trigger;
    };
    static b2Filter pack(const ColliderRecord& c) {
        b2Filter filter;
        filter.categoryBits = static_cast<uint16_t>(c.mask & 0xffffu);
        filter.maskBits = static_cast<uint16_t>(c.mask >> 16);
        filter.groupIndex = static_cast<int16_t>((c.layer & 31) | (c.isTrigger ? 32 : 0));
        return filter;
    }
    static Rules unpack(const b2Filter& f) {
        auto group = static_cast<uint16_t>(f.groupIndex);
        return {static_cast<uint32_t>(f.categoryBits) | static_cast<uint32_t>(f.maskBits) << 16, group & 31,
                (group & 32) != 0};
    }
    bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override {
        Rules a = unpack(fixtureA->GetFilterData()), b = unpack(fixtureB->GetFilterData());
        return (a.trigger || b.trigger) && LayerMask::contains(a.mask, b.layer) && LayerMask::contains(b.mask, a.layer);
    }
};

} // namespace eng

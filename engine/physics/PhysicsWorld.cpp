#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorldDetail.h"
#include "engine/physics/RigidBody2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>

namespace eng {
using namespace physics_detail;

// Box2D calls these inside its step (and when fixtures or bodies are
// removed); they only queue notices for later delivery.
struct PhysicsWorld::ContactRelay : b2ContactListener {
    explicit ContactRelay(PhysicsWorld& owner) : world(owner) {}
    void BeginContact(b2Contact* contact) override { relay(contact, true); }
    void EndContact(b2Contact* contact) override { relay(contact, false); }
    void relay(b2Contact* contact, bool enter) {
        world.queueNotice(*colliderOf(contact->GetFixtureA()), *colliderOf(contact->GetFixtureB()), enter);
    }
    PhysicsWorld& world;
};

namespace {

// Whether two floats are the same bits (a -0 is not a +0, a NaN is itself).
// std::bit_cast would say it in one line; the browser build's library has
// none yet.
bool sameBits(float a, float b) {
    uint32_t x, y;
    std::memcpy(&x, &a, sizeof x);
    std::memcpy(&y, &b, sizeof y);
    return x == y;
}

// The record an id names, asserted to be a live one of `world`: a physics
// call on a collider that is not in the world (or on a body destroyed)
// is a programmer error.
template <class Record, class Owner>
const Record& liveRecord(const std::vector<Record>& records, PhysicsId<Owner> id, const PhysicsWorld* world) {
    ENG_ASSERT(id.world == world, "a physics call on a body or collider that is not in this world");
    ENG_ASSERT(id.index < records.size() && records[id.index].generation == id.generation && records[id.index].owner,
               "a physics call on a body or collider that has left the world");
    return records[id.index];
}

} // namespace

const PhysicsWorld::BodyRecord& PhysicsWorld::record(BodyId id) const { return liveRecord(_bodyRecords, id, this); }
PhysicsWorld::BodyRecord& PhysicsWorld::record(BodyId id) {
    return const_cast<BodyRecord&>(liveRecord(_bodyRecords, id, this));
}
const PhysicsWorld::ColliderRecord& PhysicsWorld::record(ColliderId id) const {
    return liveRecord(_colliderRecords, id, this);
}
PhysicsWorld::ColliderRecord& PhysicsWorld::record(ColliderId id) {
    return const_cast<ColliderRecord&>(liveRecord(_colliderRecords, id, this));
}

void PhysicsWorld::reportBrokenPlacement(const Component& component) {
    // Said once per object, not at every step it stays broken.
    if (std::find(_reportedBroken.begin(), _reportedBroken.end(), component.id()) != _reportedBroken.end()) return;
    _reportedBroken.push_back(component.id());
    logError("physics: '" + component.gameObject().name() +
             "' has a position, rotation or scale that is not a number; its physics stays where it was");
}

PhysicsWorld::PhysicsWorld(Scene& scene)
    : _scene(scene), _layerChangesSeen(scene.layerChanges()), _relay(std::make_unique<ContactRelay>(*this)),
      _rules(std::make_unique<ContactRules>()), _world(std::make_unique<b2World>(b2Vec2(0.0f, 0.0f))) {
    _world->SetContactListener(_relay.get());
    _world->SetContactFilter(_rules.get());
    _world->SetAllowSleeping(false);
    _world->SetContinuousPhysics(false);
    // Bodies are placed only: no force is ever applied, so there is none to
    // clear after a step (clearing walks every body of the world).
    _world->SetAutoClearForces(false);
    b2BodyDef def;
    def.type = b2_staticBody;
    _pairSearchNudge = _world->CreateBody(&def);
}

PhysicsWorld::~PhysicsWorld() {
    // The scene deletes its objects before its systems, so normally nothing
    // is left; whatever is must not reach back into a dead world.
    _world->SetContactListener(nullptr);
    for (ColliderRecord& collider : _colliderRecords)
        if (collider.owner) *collider.handle = ColliderId{};
    for (BodyRecord& body : _bodyRecords)
        if (body.owner) *body.handle = BodyId{};
}

// ---- the fixed step -------------------------------------------------------

void PhysicsWorld::fixedStep(float dt) {
    placeBodies(dt);
    refreshColliders();
    // Every body already stands where this step leaves it (placed above), so
    // a step of zero length is all that is left: Box2D looks for new pairs
    // among the boxes that moved and tests every contact at the new places.
    // Sensors only, so there is nothing to solve; a step with a length would
    // build islands (one per body, as sensors join none) and read the clock
    // for each. Box2D's pair search runs only after a body was placed, so
    // proxies touched by a changed mask or layer would wait for the next
    // move: placing the empty nudge body makes it run every step.
    _pairSearchNudge->SetTransform(b2Vec2(0.0f, 0.0f), 0.0f);
    _world->Step(0.0f, 1, 1);
    deliverNotices();
}

b2BroadPhase& PhysicsWorld::broadPhase() {
    // The world lends its broad phase for reading only; the world itself is ours to change.
    return const_cast<b2BroadPhase&>(_world->GetContactManager().m_broadPhase);
}

void PhysicsWorld::leadProxies(b2Fixture& fixture, const b2Transform& placed, b2Vec2 displacement) {
    b2AABB box;
    fixture.GetShape()->ComputeAABB(&box, placed, 0);
    moveProxy(broadPhase(), proxyOf(fixture).proxyId, box, displacement);
}

void PhysicsWorld::slideBody(BodyRecord& rb, b2Vec2 to, const b2Vec2* lead) {
    b2Body& body = *rb.body;
    placeKeepingAngle(body, to);
    for (uint32_t c = rb.firstCollider; c != kNoRecord; c = _colliderRecords[c].nextOnBody) {
        const ColliderRecord& collider = _colliderRecords[c];
        if (!collider.fixture) continue;
        b2AABB& box = proxyOf(*collider.fixture).aabb;
        const ShapeBounds bounds{toB2(collider.boundsLow), toB2(collider.boundsHigh), collider.boundsRadius};
        if (!unturnedBox(bounds, body.GetTransform(), box))
            collider.fixture->GetShape()->ComputeAABB(&box, body.GetTransform(), 0);
        ENG_ASSERT(sameBox(box, *collider.fixture, body.GetTransform()), "the kept bounds make ComputeAABB's box");
    }
    // The leads in the colliders' order, as leadProxies makes them.
    if (lead)
        for (uint32_t c = rb.firstCollider; c != kNoRecord; c = _colliderRecords[c].nextOnBody)
            if (b2Fixture* fixture = _colliderRecords[c].fixture) {
                const b2FixtureProxy& proxy = proxyOf(*fixture);
                moveProxy(broadPhase(), proxy.proxyId, proxy.aabb, *lead);
            }
    settleProxies(broadPhase(), body);
}

void PhysicsWorld::placeBodies(float dt) {
    // Most bodies share a parent (a pool's or a registry's object): its
    // inverse is worked out once per parent matrix met in a row.
    Affine2D parentWorld, parentInverse = parentWorld.inverse();
    for (uint32_t index : _bodies) {
        BodyRecord& rb = _bodyRecords[index];
        Transform& transform = *rb.transform;
        BodyFrame frame = frameOf(transform);
        if (frame.linear != rb.frameLinear) {
            rb.frameLinear = frame.linear;
            markCollidersStale(rb);
        }
        bool teleported = frame.position != rb.syncedPosition || frame.rotation != rb.syncedRotation;
        Vec2 from = teleported ? frame.position : rb.target;
        Vec2 to = from;
        if (rb.kinematic) to = rb.hasQueuedMove ? rb.queuedMove : from + rb.owner->velocity() * dt;
        rb.hasQueuedMove = false;
        if (!isFinite(to) || !std::isfinite(frame.rotation)) {
            // A NaN would wreck Box2D's tree for every body; this one stays put.
            reportBrokenPlacement(*rb.owner);
            continue;
        }
        if (!teleported && to == rb.target) continue;

        const float angle = frame.rotation * kDegreesToRadians;
        const b2Vec2 displacement = toB2(to - fromB2(rb.body->GetPosition()));
        // Box2D's tree keeps a fat box round each proxy, grown along the
        // motion only when Box2D integrates a velocity; a body placed
        // without one would leave its fat box (a re-insertion and a pair
        // search each) several times as often in a crowd walking a few
        // hundredths a step. Moving the proxies first by this step's
        // displacement grows them ahead; placing then finds them fitting.
        // Past b2_aabbExtension a step Box2D would shrink such a box back
        // at once, so longer moves are left to it.
        const bool lead = std::fabs(displacement.x) < b2_aabbExtension && std::fabs(displacement.y) < b2_aabbExtension;
        if (sameBits(frame.rotation, rb.syncedRotation)) {
            // The angle Box2D holds already (bit for bit): only the position changes.
            slideBody(rb, toB2(to), lead ? &displacement : nullptr);
        } else {
            const b2Transform placed(toB2(to), b2Rot(angle));
            if (lead)
                for (uint32_t c = rb.firstCollider; c != kNoRecord; c = _colliderRecords[c].nextOnBody)
                    if (b2Fixture* fixture = _colliderRecords[c].fixture) leadProxies(*fixture, placed, displacement);
            // Placed where the step leaves it: a place it only passed through
            // between two steps (a teleport followed by a move) touches nothing.
            rb.body->SetTransform(toB2(to), angle);
        }
        rb.target = to;
        rb.syncedRotation = frame.rotation;
        if (to == frame.position) {
            rb.syncedPosition = to;
            continue;
        }
        // The transform follows its body; its own depth is kept.
        Vec3 local = transform.localPosition();
        if (transform.parent()) {
            if (frame.parentWorld != parentWorld) {
                parentWorld = frame.parentWorld;
                parentInverse = parentWorld.inverse();
            }
            Vec2 inParent = parentInverse.apply(to);
            transform.setLocalPosition({inParent.x, inParent.y, local.z});
            rb.syncedPosition = frame.parentWorld.apply(inParent);
        } else {
            transform.setLocalPosition({to.x, to.y, local.z});
            rb.syncedPosition = to;
        }
    }
}

void PhysicsWorld::markCollidersStale(const BodyRecord& rb) {
    for (uint32_t c = rb.firstCollider; c != kNoRecord; c = _colliderRecords[c].nextOnBody)
        _colliderRecords[c].stale = true;
}

void PhysicsWorld::refreshColliders() {
    // Layers are read from the objects again only after one changed (most
    // steps none does). A collider on its body's own object is looked at
    // only when it is stale: its map is its body's frameLinear times the
    // identity, and placeBodies marks it when that changes; whatever else
    // sets its shape or map (attaching, a shape's field, the body switched
    // back on) marks it too. Colliders below their body's object (their
    // chain of transforms may change unseen) and static ones are looked at
    // every step. The order of the refreshes, and so of Box2D's moves, is
    // that of the collider list either way.
    const uint32_t layerChanges = _scene.layerChanges();
    const bool layersChanged = layerChanges != _layerChangesSeen;
    _layerChangesSeen = layerChanges;
    for (uint32_t index : _colliders) {
        ColliderRecord& collider = _colliderRecords[index];
        if (collider.onBodyObject && !collider.stale && !layersChanged) continue;
        Affine2D anchorLinear;
        if (collider.body) {
            const BodyRecord& rb = record(collider.body);
            if (!rb.enabled) continue; // refreshed once its body is back
            anchorLinear = rb.frameLinear;
        } else if (b2Body* body = collider.staticBody) {
            // A static collider follows its transform if the game moves it.
            BodyFrame frame = frameOf(collider.owner->transform());
            float angle = frame.rotation * kDegreesToRadians;
            if (!isFinite(frame)) {
                reportBrokenPlacement(*collider.owner);
                continue;
            }
            if (frame.position != fromB2(body->GetPosition()) || angle != body->GetAngle())
                body->SetTransform(toB2(frame.position), angle);
            anchorLinear = frame.linear;
        } else {
            continue;
        }
        if (int layer = collider.owner->layer(); collider.layer != layer) {
            collider.layer = layer;
            collider.fixture->SetFilterData(ContactRules::pack(collider)); // refilters its contacts
        }
        Affine2D localToBody = colliderToBody(collider, anchorLinear);
        // Fields that shape the outline report through shapeChanged, so an
        // unchanged map means an unchanged shape.
        if (localToBody != collider.shapeFrame) refreshShape(collider, localToBody);
        collider.stale = false;
    }
}

void PhysicsWorld::deliverNotices() {
    if (_pending.empty()) return;
    // Notices raised while these are delivered (a handler disabling a
    // collider) wait in _pending for the next step.
    _delivering.swap(_pending);
    _isDelivering = true;
    for (_deliverCursor = 0; _deliverCursor < _delivering.size(); ++_deliverCursor) {
        Notice notice = _delivering[_deliverCursor];
        deliver(notice, false);
    }
    _delivering.clear();
    _isDelivering = false;
}

void PhysicsWorld::deliver(const Notice& notice, bool skipDestroying) {
    notifyObject(notice.a, notice.b, notice.enter, skipDestroying);
    notifyObject(notice.b, notice.a, notice.enter, skipDestroying);
}

void PhysicsWorld::notifyObject(const Ref<Collider2D>& receiver, const Ref<Collider2D>& other, bool enter,
                                bool skipDestroying) {
    Collider2D* self = receiver.get();
    if (!self || (skipDestroying && self->gameObject().destroying())) return;
    Ref<GameObject> object(&self->gameObject());
    // By index and re-checked each time: a handler may add components, or
    // destroy either side at once.
    for (size_t i = 0;; ++i) {
        GameObject* target = object.get();
        Collider2D* otherCollider = other.get();
        if (!target || !otherCollider || i >= target->components().size()) return;
        Component* component = target->components()[i].get();
        if (enter)
            component->onTriggerEnter(*otherCollider);
        else
            component->onTriggerExit(*otherCollider);
    }
}

void PhysicsWorld::queueNotice(Collider2D& a, Collider2D& b, bool enter) {
    _pending.push_back({Ref<Collider2D>(&a), Ref<Collider2D>(&b), enter});
}

} // namespace eng

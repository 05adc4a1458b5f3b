#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorldDetail.h"
#include "engine/physics/RigidBody2D.h"

#include <box2d/box2d.h>

#include <utility>

namespace eng {
using namespace physics_detail;

// ---- colliders ------------------------------------------------------------

void PhysicsWorld::addCollider(Collider2D& collider, ColliderId& handle) {
    ENG_ASSERT(!handle, "a collider put into the world twice");
    attach(collider, handle);
}

void PhysicsWorld::removeCollider(ColliderId id) { detach(record(id)); }

void PhysicsWorld::colliderDestroyed(Collider2D& collider) {
    // The collider is still alive here (its object is being torn down) but
    // will not be once the notices it is owed come round. For each partner,
    // the first notice still queued tells whether an enter was delivered:
    // an exit first means yes, so that exit is owed now; an enter first
    // means the partner never heard of the contact. Every queued notice of
    // the collider is spent either way.
    if (collider.colliderId()) detach(recordOf(collider)); // normally done by onDisable already
    ObjectId id = collider.id();
    // Borrowed buffers: things collected on contact die every frame. A handler below may
    // destroy another collider at once; that nested call starts empty ones.
    std::vector<Ref<Collider2D>> owed = std::move(_owedScratch);
    std::vector<ObjectId> seen = std::move(_seenScratch);
    owed.clear();
    seen.clear();
    auto collect = [&](std::vector<Notice>& list, size_t from) {
        for (size_t i = from; i < list.size(); ++i) {
            Notice& notice = list[i];
            bool isA = notice.a.id() == id;
            if (!isA && notice.b.id() != id) continue;
            const Ref<Collider2D>& partner = isA ? notice.b : notice.a;
            if (std::find(seen.begin(), seen.end(), partner.id()) == seen.end()) {
                seen.push_back(partner.id());
                if (!notice.enter) owed.push_back(partner);
            }
            notice = Notice{};
        }
    };
    if (_isDelivering) collect(_delivering, _deliverCursor + 1);
    collect(_pending, 0);
    Ref<Collider2D> self(&collider);
    for (const Ref<Collider2D>& partner : owed) deliver({self, partner, false}, true);
    owed.clear();
    _owedScratch = std::move(owed);
    _seenScratch = std::move(seen);
}

void PhysicsWorld::colliderSettingsChanged(ColliderId id) {
    ColliderRecord& collider = record(id);
    collider.layer = collider.owner->layer();
    collider.mask = collider.owner->collisionMask();
    collider.isTrigger = collider.owner->isTrigger();
    if (collider.fixture) collider.fixture->SetFilterData(ContactRules::pack(collider)); // refilters its contacts
}

void PhysicsWorld::colliderShapeChanged(ColliderId id) {
    ColliderRecord& collider = record(id);
    collider.stale = true; // its map was read from the transform just now, not from the body's last frame
    const Transform& anchor = collider.body ? record(collider.body).owner->transform() : collider.owner->transform();
    refreshShape(collider, colliderToBody(collider, frameOf(anchor).linear));
}

RigidBody2D* PhysicsWorld::attachedBody(ColliderId id) const {
    const ColliderRecord& collider = record(id);
    return collider.body ? record(collider.body).owner : nullptr;
}

void PhysicsWorld::attach(Collider2D& owner, ColliderId& handle, const RigidBody2D* exclude) {
    RigidBody2D* rb = findBody(owner, exclude);
    b2Body* body = nullptr;
    Affine2D anchorLinear;
    BodyId bodyId;
    if (rb) {
        // A body not enabled yet has no record: it joins now, switched off.
        // A switched-off body is out of the Box2D world: the collider gets
        // its fixture when the body is switched on.
        rb->joinWorld();
        bodyId = rb->bodyId();
        BodyRecord& owner = record(bodyId);
        body = owner.enabled ? owner.body : nullptr;
        anchorLinear = frameOf(rb->transform()).linear;
    } else {
        BodyFrame frame = frameOf(owner.transform());
        if (!isFinite(frame)) {
            reportBrokenPlacement(owner);
            frame = BodyFrame{};
        }
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = toB2(frame.position);
        def.angle = frame.rotation * kDegreesToRadians;
        body = _world->CreateBody(&def);
        anchorLinear = frame.linear;
    }
    uint32_t index = takeSlot(_colliderRecords, _freeColliderRecords);
    ColliderRecord& collider = _colliderRecords[index];
    collider.owner = &owner;
    collider.handle = &handle;
    collider.body = bodyId;
    collider.staticBody = rb ? nullptr : body;
    collider.onBodyObject = rb && &rb->gameObject() == &owner.gameObject();
    collider.layer = owner.layer();
    collider.mask = owner.collisionMask();
    collider.isTrigger = owner.isTrigger();
    collider.shapeFrame = colliderToBody(collider, anchorLinear);
    collider.shape = owner.shapeIn(collider.shapeFrame);
    if (!collider.shape.isFinite()) {
        reportBrokenPlacement(owner);
        collider.shape = speck(collider.shape.kind);
    }
    handle = ColliderId{this, index, collider.generation};
    collider.worldIndex = _colliders.size();
    _colliders.push_back(index);
    if (rb) {
        BodyRecord& owner = record(bodyId);
        collider.nextOnBody = owner.firstCollider;
        owner.firstCollider = index;
    }
    if (body) createFixture(collider, *body);
}

void PhysicsWorld::createFixture(ColliderRecord& collider, b2Body& body) {
    b2PolygonShape polygon;
    b2CircleShape circle;
    b2FixtureDef def;
    def.shape = &toB2Shape(collider.shape, polygon, circle);
    def.isSensor = true;
    def.density = 0.0f;
    def.userData.pointer = reinterpret_cast<uintptr_t>(collider.owner);
    def.filter = ContactRules::pack(collider);
    collider.fixture = body.CreateFixture(&def);
    keepBounds(collider);
}

void PhysicsWorld::keepBounds(ColliderRecord& collider) {
    const ShapeBounds bounds = boundsOf(*collider.fixture->GetShape());
    collider.boundsLow = fromB2(bounds.low);
    collider.boundsHigh = fromB2(bounds.high);
    collider.boundsRadius = bounds.radius;
}

void PhysicsWorld::detach(ColliderRecord& collider) {
    // Ends the fixture's contacts: Box2D reports each touching one as ended,
    // which queues its exit (the record is still whole while it does).
    if (collider.fixture) collider.fixture->GetBody()->DestroyFixture(collider.fixture);
    if (collider.staticBody) _world->DestroyBody(collider.staticBody);
    auto index = static_cast<uint32_t>(&collider - _colliderRecords.data());
    if (collider.body) {
        uint32_t* link = &record(collider.body).firstCollider;
        while (*link != index) link = &_colliderRecords[*link].nextOnBody;
        *link = collider.nextOnBody;
    }
    swapRemove(_colliders, collider.worldIndex,
               [this](uint32_t index) -> size_t& { return _colliderRecords[index].worldIndex; });
    *collider.handle = ColliderId{};
    uint32_t generation = collider.generation;
    collider = ColliderRecord{};
    collider.generation = generation;
    _freeColliderRecords.push_back(index);
}

Affine2D PhysicsWorld::colliderToBody(const ColliderRecord& collider, const Affine2D& anchorLinear) const {
    const Transform* anchor = collider.body ? record(collider.body).transform : &collider.owner->transform();
    // Multiply the local steps from the collider up to its body, so that the
    // result does not carry the rounding of large world coordinates.
    Affine2D chain;
    for (const Transform* t = &collider.owner->transform(); t != anchor; t = t->parent()) {
        if (!t) {
            // Re-parented away from its body since it was attached: place it
            // from world coordinates until it is enabled again.
            BodyFrame frame = frameOf(*anchor);
            Affine2D bodyFrame = Affine2D::trs(frame.position, frame.rotation, {1.0f, 1.0f});
            return bodyFrame.inverse() * collider.owner->transform().localToWorld();
        }
        chain = t->localMatrix() * chain;
    }
    return anchorLinear * chain;
}

void PhysicsWorld::refreshShape(ColliderRecord& collider, const Affine2D& localToBody) {
    collider.shapeFrame = localToBody;
    ColliderShape shape = collider.owner->shapeIn(localToBody);
    if (!shape.isFinite()) {
        reportBrokenPlacement(*collider.owner);
        return;
    }
    ENG_ASSERT(shape.kind == collider.shape.kind, "a collider keeps its kind of shape");
    if (shape.nearlyEquals(collider.shape, kShapeTolerance)) return;
    // Changed in place, so that its contacts carry on (a growing pick-up
    // area must not send exits and enters for what it already touches).
    collider.shape = shape;
    if (!collider.fixture) return; // made from the new shape when its body is switched on
    writeInPlace(shape, *collider.fixture->GetShape());
    keepBounds(collider);
    resyncBroadPhase(*collider.fixture->GetBody());
}

// ---- bodies ---------------------------------------------------------------

void PhysicsWorld::addBody(RigidBody2D& owner, BodyId& handle) {
    ENG_ASSERT(!handle, "a body added to the world twice");
    uint32_t index = takeSlot(_bodyRecords, _freeBodyRecords);
    BodyRecord& rb = _bodyRecords[index];
    rb.owner = &owner;
    rb.transform = &owner.transform();
    rb.kinematic = owner.bodyType() == BodyType::Kinematic;
    rb.handle = &handle;
    handle = BodyId{this, index, rb.generation};
}

b2Body& PhysicsWorld::createBody(BodyRecord& rb) {
    BodyFrame frame = frameOf(rb.owner->transform());
    if (!isFinite(frame)) {
        reportBrokenPlacement(*rb.owner);
        frame = BodyFrame{};
    }
    b2BodyDef def;
    def.type = rb.owner->bodyType() == BodyType::Static ? b2_staticBody : b2_dynamicBody;
    def.position = toB2(frame.position);
    def.angle = frame.rotation * kDegreesToRadians;
    def.fixedRotation = true;
    def.allowSleep = false;
    def.gravityScale = 0.0f;
    def.enabled = false; // switched on by setBodyEnabled
    def.userData.pointer = reinterpret_cast<uintptr_t>(rb.owner);
    rb.body = _world->CreateBody(&def);
    rb.target = frame.position;
    rb.syncedPosition = frame.position;
    rb.syncedRotation = frame.rotation;
    rb.frameLinear = frame.linear;
    return *rb.body;
}

void PhysicsWorld::setBodyEnabled(BodyRecord& rb, bool enabled) {
    if (rb.enabled == enabled) return;
    auto index = static_cast<uint32_t>(&rb - _bodyRecords.data());
    if (enabled) {
        b2Body& body = createBody(rb);
        // Wherever the transform went while the body was off.
        BodyFrame frame = frameOf(rb.owner->transform());
        if (isFinite(frame)) {
            body.SetTransform(toB2(frame.position), frame.rotation * kDegreesToRadians);
            rb.target = frame.position;
            rb.syncedPosition = frame.position;
            rb.syncedRotation = frame.rotation;
            rb.frameLinear = frame.linear;
        } else {
            reportBrokenPlacement(*rb.owner);
        }
        body.SetEnabled(true);
        for (uint32_t c = rb.firstCollider; c != kNoRecord; c = _colliderRecords[c].nextOnBody)
            createFixture(_colliderRecords[c], body);
        markCollidersStale(rb); // frameLinear was read anew, and shapes may have waited while it was off
        rb.stepIndex = _bodies.size();
        _bodies.push_back(index);
        rb.enabled = true;
    } else {
        // Out of the world: its contacts end (their exits are queued) and
        // its fixtures go with it; the colliders keep their records.
        _world->DestroyBody(rb.body);
        rb.body = nullptr;
        for (uint32_t c = rb.firstCollider; c != kNoRecord; c = _colliderRecords[c].nextOnBody)
            _colliderRecords[c].fixture = nullptr;
        swapRemove(_bodies, rb.stepIndex, [this](uint32_t i) -> size_t& { return _bodyRecords[i].stepIndex; });
        rb.enabled = false;
        rb.hasQueuedMove = false;
    }
}

void PhysicsWorld::bodyStateChanged(BodyId id) {
    BodyRecord& rb = record(id);
    rb.hasQueuedMove = false;
    setBodyEnabled(rb, rb.owner->wantsSimulation());
}

void PhysicsWorld::bodyTypeChanged(BodyId id) {
    BodyRecord& rb = record(id);
    rb.hasQueuedMove = false;
    rb.kinematic = rb.owner->bodyType() == BodyType::Kinematic;
    if (rb.body) rb.body->SetType(rb.owner->bodyType() == BodyType::Static ? b2_staticBody : b2_dynamicBody);
}

void PhysicsWorld::queueMove(BodyId id, Vec2 worldPosition) {
    BodyRecord& rb = record(id);
    if (!rb.enabled) return;
    rb.queuedMove = worldPosition;
    rb.hasQueuedMove = true;
}

bool PhysicsWorld::hasQueuedMove(BodyId id) const { return record(id).hasQueuedMove; }

Vec2 PhysicsWorld::bodyPosition(BodyId id) const {
    const BodyRecord& rb = record(id);
    Affine2D world = rb.transform->localToWorld();
    Vec2 now{world.tx, world.ty};
    if (!rb.enabled || now != rb.syncedPosition) return now;
    return rb.target;
}

void PhysicsWorld::claimColliders(BodyId id) {
    // Colliders enabled before this body existed went to a body further up
    // or became static; the nearest body owns them from now on.
    RigidBody2D& rb = *record(id).owner;
    _scratchColliders.clear();
    rb.gameObject().getComponentsInChildren<Collider2D>(_scratchColliders, true);
    for (Collider2D* collider : _scratchColliders) {
        if (!collider->colliderId() || attachedBody(collider->colliderId()) == &rb) continue;
        if (findBody(*collider, nullptr) != &rb) continue;
        ColliderId& handle = *recordOf(*collider).handle;
        detach(recordOf(*collider));
        attach(*collider, handle);
    }
}

void PhysicsWorld::destroyBody(BodyId id) {
    BodyRecord& rb = record(id);
    uint32_t index = id.index;
    RigidBody2D* owner = rb.owner;
    setBodyEnabled(rb, false);
    // Only the body component goes: its colliders move to the next body up,
    // or become static.
    _scratchColliders.clear();
    for (uint32_t c = rb.firstCollider; c != kNoRecord; c = _colliderRecords[c].nextOnBody)
        _scratchColliders.push_back(_colliderRecords[c].owner);
    for (Collider2D* collider : _scratchColliders) {
        ColliderId& handle = *recordOf(*collider).handle;
        detach(recordOf(*collider));
        attach(*collider, handle, owner);
    }
    BodyRecord& freed = _bodyRecords[index]; // attach may have grown the table
    *freed.handle = BodyId{};
    uint32_t generation = freed.generation;
    freed = BodyRecord{};
    freed.generation = generation;
    _freeBodyRecords.push_back(index);
}

} // namespace eng

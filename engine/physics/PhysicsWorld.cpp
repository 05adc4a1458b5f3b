#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Angle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/RigidBody2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cassert>
#include <cmath>

namespace eng {
namespace {

constexpr float kDegreesToRadians = kPi / 180.0f;
// Shapes that moved by less than this (world units) since they were last
// handed to Box2D are left alone: rounding noise of a moving or spinning
// body is not a change of size.
constexpr float kShapeTolerance = 1e-5f;
// Smallest half extent of a query box, for the same reason as colliders'.
constexpr float kMinQueryHalfExtent = 0.005f;

b2Vec2 toB2(Vec2 v) { return {v.x, v.y}; }
Vec2 fromB2(b2Vec2 v) { return {v.x, v.y}; }
bool isFinite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

Collider2D* colliderOf(b2Fixture* fixture) { return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer); }

// A transform seen as a body: the body sits at the transform's world
// position with its world rotation; what is left of the world matrix (the
// scale) is the linear map from local units into that unscaled frame.
struct BodyFrame {
    Affine2D parentWorld; // identity for a root transform
    Vec2 position;
    float rotation = 0.0f; // world degrees
    Affine2D linear;       // no translation
};

BodyFrame frameOf(const Transform& t) {
    BodyFrame frame;
    if (Transform* parent = t.parent()) frame.parentWorld = parent->localToWorld();
    Affine2D world = frame.parentWorld * t.localMatrix();
    frame.position = {world.tx, world.ty};
    frame.rotation = t.rotation();
    frame.linear = {world.a, world.b, world.c, world.d, 0.0f, 0.0f};
    if (frame.rotation != 0.0f) frame.linear = Affine2D::trs({}, -frame.rotation, {1.0f, 1.0f}) * frame.linear;
    return frame;
}

bool isFinite(const BodyFrame& frame) { return isFinite(frame.position) && std::isfinite(frame.rotation); }

// What a collider with a broken transform or size gets until it heals: a
// tiny shape of its own kind at its body's origin.
ColliderShape speck(ColliderShape::Kind kind) {
    constexpr float h = 0.005f;
    ColliderShape shape;
    shape.kind = kind;
    shape.corners = {Vec2{-h, -h}, Vec2{h, -h}, Vec2{h, h}, Vec2{-h, h}};
    shape.radius = h;
    return shape;
}

// Said once per object, not at every step it stays broken.
void reportBrokenPlacement(const Component& component) {
    static std::vector<ObjectId> reported;
    if (std::find(reported.begin(), reported.end(), component.id()) != reported.end()) return;
    reported.push_back(component.id());
    logError("physics: '" + component.gameObject().name() +
             "' has a position, rotation or scale that is not a number; its physics stays where it was");
}

// The nearest rigid body on the collider's object or above it.
RigidBody2D* findBody(const Collider2D& collider, const RigidBody2D* exclude) {
    for (const Transform* t = &collider.transform(); t; t = t->parent())
        for (const auto& component : t->gameObject().components())
            if (auto* body = dynamic_cast<RigidBody2D*>(component.get()); body && body != exclude) return body;
    return nullptr;
}

// Fills one of the two Box2D shapes from our outline and returns it.
const b2Shape& toB2Shape(const ColliderShape& shape, b2PolygonShape& polygon, b2CircleShape& circle) {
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

void writeInPlace(const ColliderShape& shape, b2Shape& target) {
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

// Re-reads every fixture box of the body into the broad phase after a shape
// changed in place (Box2D has no narrower call for it).
void resyncBroadPhase(b2Body& body) { body.SetTransform(body.GetPosition(), body.GetAngle()); }

template <class T>
void swapRemove(std::vector<T*>& list, size_t index, size_t T::*slot) {
    assert(index < list.size());
    T* last = list.back();
    list[index] = last;
    last->*slot = index;
    list.pop_back();
}

// Nearest fixture on the segment, on the given layers. It walks the broad
// phase itself so that colliders on other layers are skipped before their
// shapes are tested (a probe line starting in a crowd of monsters passes
// through dozens of their boxes).
class NearestHit {
public:
    NearestHit(const b2BroadPhase& broadPhase, uint32_t mask) : _broadPhase(broadPhase), _mask(mask) {}
    float RayCastCallback(const b2RayCastInput& input, int32 proxyId) {
        auto* proxy = static_cast<b2FixtureProxy*>(_broadPhase.GetUserData(proxyId));
        b2Fixture* fixture = proxy->fixture;
        b2RayCastOutput output;
        if (!LayerMask::contains(_mask, colliderOf(fixture)->layer()) ||
            !fixture->RayCast(&output, input, proxy->childIndex))
            return input.maxFraction; // not a hit: keep the segment as it is
        fixture_ = fixture;
        fraction_ = output.fraction;
        normal_ = output.normal;
        return output.fraction; // only nearer hits from now on
    }
    b2Fixture* fixture_ = nullptr;
    float fraction_ = 1.0f;
    b2Vec2 normal_;

private:
    const b2BroadPhase& _broadPhase;
    uint32_t _mask;
};

// First fixture on the given layers that contains a point.
class PointProbe : public b2QueryCallback {
public:
    PointProbe(b2Vec2 point, uint32_t mask) : _point(point), _mask(mask) {}
    bool ReportFixture(b2Fixture* fixture) override {
        if (!LayerMask::contains(_mask, colliderOf(fixture)->layer()) || !fixture->TestPoint(_point)) return true;
        found = fixture;
        return false; // stop
    }
    b2Fixture* found = nullptr;

private:
    b2Vec2 _point;
    uint32_t _mask;
};

// Every fixture on the given layers that overlaps a query shape.
class OverlapCollector : public b2QueryCallback {
public:
    OverlapCollector(const b2Shape& shape, const b2Transform& placement, uint32_t mask, std::vector<Collider2D*>& out)
        : _shape(shape), _placement(placement), _mask(mask), _out(out) {}
    bool ReportFixture(b2Fixture* fixture) override {
        Collider2D* collider = colliderOf(fixture);
        if (LayerMask::contains(_mask, collider->layer()) &&
            b2TestOverlap(&_shape, 0, fixture->GetShape(), 0, _placement, fixture->GetBody()->GetTransform()))
            _out.push_back(collider);
        return true;
    }

private:
    const b2Shape& _shape;
    const b2Transform& _placement;
    uint32_t _mask;
    std::vector<Collider2D*>& _out;
};

size_t overlapShape(const b2World& world, const b2Shape& shape, const b2Transform& placement, uint32_t mask,
                    std::vector<Collider2D*>& out) {
    out.clear();
    b2AABB box;
    shape.ComputeAABB(&box, placement, 0);
    OverlapCollector collector(shape, placement, mask, out);
    world.QueryAABB(&collector, box);
    return out.size();
}

} // namespace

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

// Which pairs may touch: layers against masks both ways, and at least one
// trigger. Box2D has already excluded fixtures of the same body and pairs
// without a moving body.
struct PhysicsWorld::ContactRules : b2ContactFilter {
    bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override {
        return mayTouch(*colliderOf(fixtureA), *colliderOf(fixtureB));
    }
};

bool PhysicsWorld::mayTouch(const Collider2D& a, const Collider2D& b) {
    return (a._isTrigger || b._isTrigger) && LayerMask::contains(a._collisionMask, b._layer) &&
           LayerMask::contains(b._collisionMask, a._layer);
}

PhysicsWorld::PhysicsWorld(Scene& /*scene*/)
    : _relay(std::make_unique<ContactRelay>(*this)), _rules(std::make_unique<ContactRules>()),
      _world(std::make_unique<b2World>(b2Vec2(0.0f, 0.0f))) {
    _world->SetContactListener(_relay.get());
    _world->SetContactFilter(_rules.get());
    _world->SetAllowSleeping(false);
    _world->SetContinuousPhysics(false);
    b2BodyDef def;
    def.type = b2_staticBody;
    _pairSearchNudge = _world->CreateBody(&def);
}

PhysicsWorld::~PhysicsWorld() {
    // The scene deletes its objects before its systems, so normally nothing
    // is left; whatever is must not reach back into a dead world.
    _world->SetContactListener(nullptr);
    for (Collider2D* collider : _colliders) {
        collider->_fixture = nullptr;
        collider->_staticBody = nullptr;
        collider->_world = nullptr;
    }
    for (b2Body* body = _world->GetBodyList(); body; body = body->GetNext()) {
        if (auto* rigidBody = reinterpret_cast<RigidBody2D*>(body->GetUserData().pointer)) {
            rigidBody->_body = nullptr;
            rigidBody->_bodyEnabled = false;
            rigidBody->_world = nullptr;
        }
    }
}

// ---- the fixed step -------------------------------------------------------

void PhysicsWorld::fixedStep(float dt) {
    placeBodies(dt);
    refreshColliders();
    // Positions are integrated above, so Box2D gets a zero time step: it
    // finds new pairs and tests overlaps at the current places (reporting
    // begins and ends) and skips its solver, which would have nothing to do
    // for sensors anyway. Skipping the solver also skips Box2D's own
    // end-of-step pair search, and the one at the start of a step runs only
    // after a body was placed; proxies touched by a changed mask or layer
    // would wait forever. Placing the empty nudge body makes the search run
    // every step; it only visits proxies that moved or were touched.
    _pairSearchNudge->SetTransform(b2Vec2(0.0f, 0.0f), 0.0f);
    _world->Step(0.0f, 1, 1);
    deliverNotices();
}

void PhysicsWorld::placeBodies(float dt) {
    for (RigidBody2D* rb : _bodies) {
        Transform& transform = rb->transform();
        BodyFrame frame = frameOf(transform);
        rb->_frameLinear = frame.linear;
        bool teleported = frame.position != rb->_syncedPosition || frame.rotation != rb->_syncedRotation;
        Vec2 from = teleported ? frame.position : rb->_target;
        Vec2 to = from;
        if (rb->_bodyType == BodyType::Kinematic) to = rb->_hasQueuedMove ? rb->_queuedMove : from + rb->_velocity * dt;
        rb->_hasQueuedMove = false;
        if (!isFinite(to) || !std::isfinite(frame.rotation)) {
            // A NaN would wreck Box2D's tree for every body; this one stays put.
            reportBrokenPlacement(*rb);
            continue;
        }
        if (!teleported && to == rb->_target) continue;

        rb->_body->SetTransform(toB2(to), frame.rotation * kDegreesToRadians);
        rb->_target = to;
        rb->_syncedRotation = frame.rotation;
        if (to == frame.position) {
            rb->_syncedPosition = to;
            continue;
        }
        // The transform follows its body; its own depth is kept.
        Vec3 local = transform.localPosition();
        if (transform.parent()) {
            Vec2 inParent = frame.parentWorld.inverse().apply(to);
            transform.setLocalPosition({inParent.x, inParent.y, local.z});
            rb->_syncedPosition = frame.parentWorld.apply(inParent);
        } else {
            transform.setLocalPosition({to.x, to.y, local.z});
            rb->_syncedPosition = to;
        }
    }
}

void PhysicsWorld::refreshColliders() {
    for (Collider2D* collider : _colliders) {
        Affine2D anchorLinear;
        if (RigidBody2D* rb = collider->_attachedBody.get()) {
            if (!rb->_bodyEnabled) continue; // refreshed once its body is back
            anchorLinear = rb->_frameLinear;
        } else if (b2Body* body = collider->_staticBody) {
            // A static collider follows its transform if the game moves it.
            BodyFrame frame = frameOf(collider->transform());
            float angle = frame.rotation * kDegreesToRadians;
            if (!isFinite(frame)) {
                reportBrokenPlacement(*collider);
                continue;
            }
            if (frame.position != fromB2(body->GetPosition()) || angle != body->GetAngle())
                body->SetTransform(toB2(frame.position), angle);
            anchorLinear = frame.linear;
        } else {
            continue;
        }
        if (collider->_layer != collider->layer()) {
            collider->_layer = collider->layer();
            collider->_fixture->Refilter();
        }
        Affine2D localToBody = colliderToBody(*collider, anchorLinear);
        // Fields that shape the outline report through shapeChanged, so an
        // unchanged map means an unchanged shape.
        if (localToBody != collider->_shapeFrame) refreshShape(*collider, localToBody);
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

// ---- colliders ------------------------------------------------------------

void PhysicsWorld::colliderEnabled(Collider2D& collider) {
    if (!collider._fixture) attach(collider);
}

void PhysicsWorld::colliderDisabled(Collider2D& collider) { detach(collider); }

void PhysicsWorld::colliderDestroyed(Collider2D& collider) {
    // The collider is still alive here (its object is being torn down) but
    // will not be once the notices it is owed come round. For each partner,
    // the first notice still queued tells whether an enter was delivered:
    // an exit first means yes, so that exit is owed now; an enter first
    // means the partner never heard of the contact. Every queued notice of
    // the collider is spent either way.
    detach(collider); // normally done by onDisable already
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

void PhysicsWorld::colliderSettingsChanged(Collider2D& collider) {
    collider._layer = collider.layer();
    collider._fixture->Refilter();
}

void PhysicsWorld::colliderShapeChanged(Collider2D& collider) {
    const RigidBody2D* rb = collider._attachedBody.get();
    const Transform& anchor = rb ? rb->transform() : collider.transform();
    refreshShape(collider, colliderToBody(collider, frameOf(anchor).linear));
}

void PhysicsWorld::attach(Collider2D& collider, const RigidBody2D* exclude) {
    assert(!collider._fixture && "collider attached twice");
    RigidBody2D* rb = findBody(collider, exclude);
    b2Body* body = nullptr;
    Affine2D anchorLinear;
    if (rb) {
        body = &ensureBody(*rb);
        anchorLinear = frameOf(rb->transform()).linear;
    } else {
        BodyFrame frame = frameOf(collider.transform());
        if (!isFinite(frame)) {
            reportBrokenPlacement(collider);
            frame = BodyFrame{};
        }
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = toB2(frame.position);
        def.angle = frame.rotation * kDegreesToRadians;
        body = _world->CreateBody(&def);
        anchorLinear = frame.linear;
    }
    collider._attachedBody = rb;
    collider._staticBody = rb ? nullptr : body;
    collider._layer = collider.layer();
    collider._shapeFrame = colliderToBody(collider, anchorLinear);
    collider._shape = collider.shapeIn(collider._shapeFrame);
    if (!collider._shape.isFinite()) {
        reportBrokenPlacement(collider);
        collider._shape = speck(collider._shape.kind);
    }

    b2PolygonShape polygon;
    b2CircleShape circle;
    b2FixtureDef def;
    def.shape = &toB2Shape(collider._shape, polygon, circle);
    def.isSensor = true;
    def.density = 0.0f;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
    collider._fixture = body->CreateFixture(&def);
    collider._worldIndex = _colliders.size();
    _colliders.push_back(&collider);
}

void PhysicsWorld::detach(Collider2D& collider) {
    if (!collider._fixture) return;
    // Ends the fixture's contacts: Box2D reports each touching one as ended,
    // which queues its exit.
    collider._fixture->GetBody()->DestroyFixture(collider._fixture);
    collider._fixture = nullptr;
    if (collider._staticBody) _world->DestroyBody(collider._staticBody);
    collider._staticBody = nullptr;
    collider._attachedBody = nullptr;
    swapRemove(_colliders, collider._worldIndex, &Collider2D::_worldIndex);
}

Affine2D PhysicsWorld::colliderToBody(const Collider2D& collider, const Affine2D& anchorLinear) const {
    const RigidBody2D* rb = collider._attachedBody.get();
    const Transform* anchor = rb ? &rb->transform() : &collider.transform();
    // Multiply the local steps from the collider up to its body, so that the
    // result does not carry the rounding of large world coordinates.
    Affine2D chain;
    for (const Transform* t = &collider.transform(); t != anchor; t = t->parent()) {
        if (!t) {
            // Re-parented away from its body since it was attached: place it
            // from world coordinates until it is enabled again.
            BodyFrame frame = frameOf(*anchor);
            Affine2D bodyFrame = Affine2D::trs(frame.position, frame.rotation, {1.0f, 1.0f});
            return bodyFrame.inverse() * collider.transform().localToWorld();
        }
        chain = t->localMatrix() * chain;
    }
    return anchorLinear * chain;
}

void PhysicsWorld::refreshShape(Collider2D& collider, const Affine2D& localToBody) {
    collider._shapeFrame = localToBody;
    ColliderShape shape = collider.shapeIn(localToBody);
    if (!shape.isFinite()) {
        reportBrokenPlacement(collider);
        return;
    }
    assert(shape.kind == collider._shape.kind && "a collider keeps its kind of shape");
    if (shape.nearlyEquals(collider._shape, kShapeTolerance)) return;
    // Changed in place, so that its contacts carry on (a growing pick-up
    // area must not send exits and enters for what it already touches).
    collider._shape = shape;
    writeInPlace(shape, *collider._fixture->GetShape());
    resyncBroadPhase(*collider._fixture->GetBody());
}

// ---- bodies ---------------------------------------------------------------

b2Body& PhysicsWorld::ensureBody(RigidBody2D& rb) {
    if (rb._body) return *rb._body;
    BodyFrame frame = frameOf(rb.transform());
    if (!isFinite(frame)) {
        reportBrokenPlacement(rb);
        frame = BodyFrame{};
    }
    b2BodyDef def;
    def.type = rb._bodyType == BodyType::Static ? b2_staticBody : b2_dynamicBody;
    def.position = toB2(frame.position);
    def.angle = frame.rotation * kDegreesToRadians;
    def.fixedRotation = true;
    def.allowSleep = false;
    def.gravityScale = 0.0f;
    def.enabled = false; // switched on by setBodyEnabled
    def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
    rb._body = _world->CreateBody(&def);
    rb._world = this;
    rb._target = frame.position;
    rb._syncedPosition = frame.position;
    rb._syncedRotation = frame.rotation;
    rb._frameLinear = frame.linear;
    return *rb._body;
}

void PhysicsWorld::setBodyEnabled(RigidBody2D& rb, bool enabled) {
    if (rb._bodyEnabled == enabled) return;
    b2Body& body = ensureBody(rb);
    if (enabled) {
        // Wherever the transform went while the body was off.
        BodyFrame frame = frameOf(rb.transform());
        if (isFinite(frame)) {
            body.SetTransform(toB2(frame.position), frame.rotation * kDegreesToRadians);
            rb._target = frame.position;
            rb._syncedPosition = frame.position;
            rb._syncedRotation = frame.rotation;
            rb._frameLinear = frame.linear;
        } else {
            reportBrokenPlacement(rb);
        }
        body.SetEnabled(true);
        rb._stepIndex = _bodies.size();
        _bodies.push_back(&rb);
        rb._bodyEnabled = true;
    } else {
        body.SetEnabled(false); // ends its contacts: their exits are queued
        swapRemove(_bodies, rb._stepIndex, &RigidBody2D::_stepIndex);
        rb._bodyEnabled = false;
        rb._hasQueuedMove = false;
    }
}

void PhysicsWorld::bodyStateChanged(RigidBody2D& rb) {
    bool wanted = rb.wantsSimulation();
    if (!wanted && !rb._body) return;
    setBodyEnabled(rb, wanted);
}

void PhysicsWorld::bodyTypeChanged(RigidBody2D& rb) {
    rb._body->SetType(rb._bodyType == BodyType::Static ? b2_staticBody : b2_dynamicBody);
}

void PhysicsWorld::claimColliders(RigidBody2D& rb) {
    // Colliders enabled before this body existed went to a body further up
    // or became static; the nearest body owns them from now on.
    _scratchColliders.clear();
    rb.gameObject().getComponentsInChildren<Collider2D>(_scratchColliders, true);
    for (Collider2D* collider : _scratchColliders) {
        if (!collider->_fixture || collider->_attachedBody.get() == &rb) continue;
        if (findBody(*collider, nullptr) != &rb) continue;
        detach(*collider);
        attach(*collider);
    }
}

void PhysicsWorld::bodyDestroyed(RigidBody2D& rb) {
    if (!rb._body) {
        rb._world = nullptr;
        return;
    }
    setBodyEnabled(rb, false);
    if (rb._body->GetFixtureList()) {
        // Only the body component goes: its colliders move to the next body
        // up, or become static.
        _scratchColliders.clear();
        for (Collider2D* collider : _colliders)
            if (collider->_attachedBody.get() == &rb) _scratchColliders.push_back(collider);
        for (Collider2D* collider : _scratchColliders) {
            detach(*collider);
            attach(*collider, &rb);
        }
    }
    _world->DestroyBody(rb._body);
    rb._body = nullptr;
    rb._world = nullptr;
}

// ---- queries --------------------------------------------------------------

std::optional<RaycastHit2D> PhysicsWorld::lineCast(Vec2 from, Vec2 to, uint32_t mask) const {
    Vec2 segment = to - from;
    if (_queriesStartInColliders) {
        PointProbe probe(toB2(from), mask);
        b2AABB around;
        around.lowerBound = toB2(from - Vec2{kMinQueryHalfExtent, kMinQueryHalfExtent});
        around.upperBound = toB2(from + Vec2{kMinQueryHalfExtent, kMinQueryHalfExtent});
        _world->QueryAABB(&probe, around);
        if (probe.found) {
            Collider2D* collider = colliderOf(probe.found);
            return RaycastHit2D{collider, &collider->gameObject(), from, -segment.normalized(), 0.0f, 0.0f};
        }
    }
    if (segment.sqrLength() <= 0.0f) return std::nullopt; // Box2D cannot cast a point
    const b2BroadPhase& broadPhase = _world->GetContactManager().m_broadPhase;
    NearestHit nearest(broadPhase, mask);
    b2RayCastInput input;
    input.p1 = toB2(from);
    input.p2 = toB2(to);
    input.maxFraction = 1.0f;
    broadPhase.RayCast(&nearest, input);
    if (!nearest.fixture_) return std::nullopt;
    Collider2D* collider = colliderOf(nearest.fixture_);
    return RaycastHit2D{collider,
                        &collider->gameObject(),
                        from + segment * nearest.fraction_,
                        fromB2(nearest.normal_),
                        nearest.fraction_,
                        nearest.fraction_ * segment.length()};
}

size_t PhysicsWorld::overlapCircle(Vec2 center, float radius, uint32_t mask, std::vector<Collider2D*>& out) const {
    b2CircleShape circle;
    circle.m_p = toB2(center);
    circle.m_radius = std::max(radius, 0.0f);
    b2Transform placement;
    placement.SetIdentity();
    return overlapShape(*_world, circle, placement, mask, out);
}

size_t PhysicsWorld::overlapBox(Vec2 center, Vec2 size, float angleDegrees, uint32_t mask,
                                std::vector<Collider2D*>& out) const {
    b2PolygonShape box;
    box.SetAsBox(std::max(std::fabs(size.x) * 0.5f, kMinQueryHalfExtent),
                 std::max(std::fabs(size.y) * 0.5f, kMinQueryHalfExtent));
    b2Transform placement(toB2(center), b2Rot(angleDegrees * kDegreesToRadians));
    return overlapShape(*_world, box, placement, mask, out);
}

size_t PhysicsWorld::touchingCount() const {
    size_t count = 0;
    for (const b2Contact* contact = _world->GetContactList(); contact; contact = contact->GetNext())
        if (contact->IsTouching()) ++count;
    return count;
}

} // namespace eng

#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Angle.h"
#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/RigidBody2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <utility>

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

// A line cast's answer: the segment from `from` along `segment` enters the
// fixture at `fraction` through a side facing `normal`.
RaycastHit2D hitOf(b2Fixture* fixture, Vec2 from, Vec2 segment, float fraction, Vec2 normal) {
    Collider2D* collider = colliderOf(fixture);
    return RaycastHit2D{collider, &collider->gameObject(),    from + segment * fraction, normal,
                        fraction, fraction * segment.length()};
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

// Box2D moves a body by at most 2 units a step (b2_maxTranslation); a move
// longer than this is a jump, placed rather than driven.
constexpr float kLongestDrivenMove = 1.0f;

// The nearest rigid body on the collider's object or above it.
RigidBody2D* findBody(const Collider2D& collider, const RigidBody2D* exclude) {
    for (const Transform* t = &collider.transform(); t; t = t->parent())
        for (const auto& component : t->gameObject().components())
            if (auto* body = cachedCast<RigidBody2D>(component.get()); body && body != exclude) return body;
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

// Removes list[index] by moving the last entry into its place; `slotOf`
// gives the place field of the record an entry names.
template <class SlotOf>
void swapRemove(std::vector<uint32_t>& list, size_t index, SlotOf slotOf) {
    ENG_ASSERT(index < list.size(), "a contact index within its list");
    uint32_t last = list.back();
    list[index] = last;
    slotOf(last) = index;
    list.pop_back();
}

// A free slot of a record table (reused first), its generation advanced.
template <class Record>
uint32_t takeSlot(std::vector<Record>& records, std::vector<uint32_t>& free) {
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

namespace {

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

PhysicsWorld::PhysicsWorld(Scene& /*scene*/)
    : _relay(std::make_unique<ContactRelay>(*this)), _rules(std::make_unique<ContactRules>()),
      _world(std::make_unique<b2World>(b2Vec2(0.0f, 0.0f))) {
    _world->SetContactListener(_relay.get());
    _world->SetContactFilter(_rules.get());
    _world->SetAllowSleeping(false);
    _world->SetContinuousPhysics(false);
    // Bodies are driven by velocity and placement only: no force is ever
    // applied, so there is none to clear after a step (clearing walks every
    // body, the pools' switched-off ones too, twice a fixed step).
    _world->SetAutoClearForces(false);
    b2BodyDef def;
    def.type = b2_staticBody;
    _pairSearchNudge = _world->CreateBody(&def);
    b2BodyDef hub;
    hub.type = b2_dynamicBody;
    hub.gravityScale = 0.0f;
    hub.fixedRotation = true;
    hub.allowSleep = false;
    _islandHub = _world->CreateBody(&hub);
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
    if (dt > 0.0f) {
        // Box2D moves the driven bodies by their velocities, so that its
        // broad phase sees the motion and stretches their boxes along it
        // (placing them instead would re-insert them far more often), and
        // looks for new pairs at the end. It brings its contacts up to date
        // at the start of that step, before the motion, where teleported and
        // newly enabled bodies already stand; the zero step after it tests
        // the overlaps at the new places. A pair that began (or ended) in the
        // first test and ended (or began) again in the second only passed
        // through a place between two steps: both notices are dropped, so
        // the notices of a step are about where the bodies are after it.
        // Sensors only: the solver has no contact to resolve.
        size_t before = _pending.size();
        _world->Step(dt, 1, 1);
        size_t between = _pending.size();
        for (uint32_t index : _bodies) {
            BodyRecord& rb = _bodyRecords[index];
            if (!rb.driven) continue;
            rb.body->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
            rb.driven = false;
        }
        _world->Step(0.0f, 1, 1);
        dropPassingContacts(before, between);
    } else {
        // Nothing moves, and Box2D's pair search would only run after a body
        // was placed: proxies touched by a changed mask or layer would wait.
        // Placing the empty nudge body makes it run.
        _pairSearchNudge->SetTransform(b2Vec2(0.0f, 0.0f), 0.0f);
        _world->Step(0.0f, 1, 1);
    }
    deliverNotices();
}

void PhysicsWorld::dropPassingContacts(size_t first, size_t second) {
    if (first == second || second == _pending.size()) return;
    // No game code runs inside a step, so slots name the colliders.
    auto pairKey = [](const Notice& n) {
        uint64_t a = n.a.id().slot, b = n.b.id().slot;
        return a < b ? a << 32 | b : b << 32 | a;
    };
    _pairScratch.clear();
    for (size_t i = first; i < second; ++i) _pairScratch.emplace_back(pairKey(_pending[i]), i);
    std::sort(_pairScratch.begin(), _pairScratch.end());
    for (size_t j = second; j < _pending.size(); ++j) {
        uint64_t key = pairKey(_pending[j]);
        auto it = std::lower_bound(_pairScratch.begin(), _pairScratch.end(), std::make_pair(key, size_t{0}));
        for (; it != _pairScratch.end() && it->first == key; ++it) {
            Notice& early = _pending[it->second];
            if (!early.a || early.enter == _pending[j].enter) continue;
            early = Notice{};
            _pending[j] = Notice{};
            break;
        }
    }
}

void PhysicsWorld::placeBodies(float dt) {
    for (uint32_t index : _bodies) {
        BodyRecord& rb = _bodyRecords[index];
        Transform& transform = rb.owner->transform();
        BodyFrame frame = frameOf(transform);
        rb.frameLinear = frame.linear;
        bool teleported = frame.position != rb.syncedPosition || frame.rotation != rb.syncedRotation;
        Vec2 from = teleported ? frame.position : rb.target;
        Vec2 to = from;
        if (rb.owner->bodyType() == BodyType::Kinematic)
            to = rb.hasQueuedMove ? rb.queuedMove : from + rb.owner->velocity() * dt;
        rb.hasQueuedMove = false;
        if (!isFinite(to) || !std::isfinite(frame.rotation)) {
            // A NaN would wreck Box2D's tree for every body; this one stays put.
            reportBrokenPlacement(*rb.owner);
            continue;
        }
        if (!teleported && to == rb.target) continue;

        float angle = frame.rotation * kDegreesToRadians;
        if (teleported) rb.body->SetTransform(toB2(from), angle);
        Vec2 move = to - fromB2(rb.body->GetPosition());
        if (dt > 0.0f && move.sqrLength() <= kLongestDrivenMove * kLongestDrivenMove) {
            rb.body->SetLinearVelocity(toB2(move / dt));
            rb.driven = true;
        } else if (to != from) {
            rb.body->SetTransform(toB2(to), angle); // a jump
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
            Vec2 inParent = frame.parentWorld.inverse().apply(to);
            transform.setLocalPosition({inParent.x, inParent.y, local.z});
            rb.syncedPosition = frame.parentWorld.apply(inParent);
        } else {
            transform.setLocalPosition({to.x, to.y, local.z});
            rb.syncedPosition = to;
        }
    }
}

void PhysicsWorld::refreshColliders() {
    for (uint32_t index : _colliders) {
        ColliderRecord& collider = _colliderRecords[index];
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
    const Transform* anchor = collider.body ? &record(collider.body).owner->transform() : &collider.owner->transform();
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
    resyncBroadPhase(*collider.fixture->GetBody());
}

// ---- bodies ---------------------------------------------------------------

void PhysicsWorld::addBody(RigidBody2D& owner, BodyId& handle) {
    ENG_ASSERT(!handle, "a body added to the world twice");
    uint32_t index = takeSlot(_bodyRecords, _freeBodyRecords);
    BodyRecord& rb = _bodyRecords[index];
    rb.owner = &owner;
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
        // Sensors make no islands, so Box2D would solve every body as an
        // island of its own, and each island reads the clock six times for
        // its profile: most of a crowded step. A joint without force to one
        // hub body puts all of them in one island; it changes no velocity.
        // Only switched-on bodies hold one: every step walks Box2D's whole
        // list of joints, and the pools keep hundreds of bodies switched off.
        b2FrictionJointDef joint;
        joint.bodyA = _islandHub;
        joint.bodyB = &body;
        joint.maxForce = 0.0f;
        joint.maxTorque = 0.0f;
        joint.collideConnected = true; // nothing to filter
        rb.hubJoint = _world->CreateJoint(&joint);
        rb.stepIndex = _bodies.size();
        _bodies.push_back(index);
        rb.enabled = true;
    } else {
        rb.driven = false;
        _world->DestroyJoint(rb.hubJoint);
        rb.hubJoint = nullptr;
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
    Affine2D world = rb.owner->transform().localToWorld();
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

// ---- queries --------------------------------------------------------------

std::optional<RaycastHit2D> PhysicsWorld::lineCast(Vec2 from, Vec2 to, uint32_t mask) const {
    Vec2 segment = to - from;
    if (_queriesStartInColliders) {
        PointProbe probe(toB2(from), mask);
        b2AABB around;
        around.lowerBound = toB2(from - Vec2{kMinQueryHalfExtent, kMinQueryHalfExtent});
        around.upperBound = toB2(from + Vec2{kMinQueryHalfExtent, kMinQueryHalfExtent});
        _world->QueryAABB(&probe, around);
        if (probe.found) return hitOf(probe.found, from, segment, 0.0f, -segment.normalized());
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
    return hitOf(nearest.fixture_, from, segment, nearest.fraction_, fromB2(nearest.normal_));
}

std::optional<RaycastHit2D> PhysicsWorld::lineCast(const Collider2D& collider, Vec2 from, Vec2 to,
                                                   uint32_t mask) const {
    if (collider.colliderId().world != this || !LayerMask::contains(mask, collider.layer())) return std::nullopt;
    b2Fixture* fixture = record(collider.colliderId()).fixture;
    if (!fixture || !fixture->GetBody()->IsEnabled()) return std::nullopt;
    Vec2 segment = to - from;
    if (_queriesStartInColliders && fixture->TestPoint(toB2(from)))
        return hitOf(fixture, from, segment, 0.0f, -segment.normalized());
    if (segment.sqrLength() <= 0.0f) return std::nullopt;
    b2RayCastInput input;
    input.p1 = toB2(from);
    input.p2 = toB2(to);
    input.maxFraction = 1.0f;
    b2RayCastOutput output, nearest;
    bool hit = false;
    for (int32 child = 0; child < fixture->GetShape()->GetChildCount(); ++child) {
        if (!fixture->RayCast(&output, input, child)) continue;
        nearest = output;
        input.maxFraction = output.fraction; // only nearer children from now on
        hit = true;
    }
    if (!hit) return std::nullopt;
    return hitOf(fixture, from, segment, nearest.fraction, fromB2(nearest.normal));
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

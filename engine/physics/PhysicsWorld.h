#pragma once
#include "engine/core/Affine2D.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneSystem.h"
#include "engine/core/Vec2.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsId.h"
#include "engine/physics/RaycastHit2D.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class b2Body;
class b2BroadPhase;
class b2Fixture;
struct b2Transform;
struct b2Vec2;
class b2World;

namespace eng {

class Component;
class RigidBody2D;
class Scene;
class Transform;

// The scene's 2D physics: a gravity-free Box2D world that only detects
// overlaps; get it with scene.system<PhysicsWorld>().
//
// Each fixed step (after every component's fixedUpdate): bodies are placed
// (queued moves, velocities, teleports of their transforms; see RigidBody2D)
// and their transforms follow, collider shapes and layers are refreshed
// from their transforms, Box2D finds the pairs that overlap now, and then
// trigger notices are delivered: onTriggerEnter/onTriggerExit(other) to
// every component of both objects, in the order the contacts began and
// ended. No game code ever runs inside Box2D. Which pairs touch is decided
// by each collider's layer and its own collision mask (see Collider2D);
// there is no global layer matrix.
//
// Switching off. Disabling a collider, deactivating its object (or a parent)
// or switching its body's simulation off ends its contacts: the exits go to
// both sides with the notices of the next fixed step (a collider disabled
// while the notices of a step are being delivered gets its exits with the
// step after). Switching it back on while the shapes still overlap gives a
// fresh enter at the next step, after those exits.
//
// Destroying. A destroyed collider cannot be named after its memory is gone,
// so exits it still owes are delivered during the destruction itself, at the
// end of the frame, to the other side (objects being destroyed in the same
// pass get nothing). Enters it never delivered are dropped. No notice ever
// reaches a destroyed object.
//
// Queries see colliders where the last fixed step (or the enabling of the
// collider) put them, so a transform moved since then is seen at the next
// step. Triggers are included: the game's probe lines look for wall and
// monster triggers. A collider whose object is inactive, that is disabled,
// or whose body is not simulated is not seen. Queries filter on the object's
// layer against the query's mask only, not on the collider's own mask.
class PhysicsWorld : public SceneSystem {
public:
    explicit PhysicsWorld(Scene& scene);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void fixedStep(float dt) override;

    // The first collider on a layer in `mask` that the segment from → to
    // enters, nearest first. A collider that already contains `from` is not
    // reported (the segment does not enter it), unless
    // queriesStartInColliders is set: then such a collider is the hit, at
    // fraction 0, with the normal pointing back along the segment (which of
    // several is unspecified). A zero-length segment hits only in that mode.
    std::optional<RaycastHit2D> lineCast(Vec2 from, Vec2 to, uint32_t mask = LayerMask::all) const;
    // The same segment against one collider alone, by the same rules: what
    // lineCast would report if the world held nothing else (no hit when the
    // collider is not in this world or its layer is not in `mask`). Costs
    // one shape test instead of a walk of the whole tree, for callers that
    // keep their own short list of candidates (the game's walls).
    std::optional<RaycastHit2D> lineCast(const Collider2D& collider, Vec2 from, Vec2 to,
                                         uint32_t mask = LayerMask::all) const;
    bool queriesStartInColliders() const { return _queriesStartInColliders; }
    void setQueriesStartInColliders(bool value) { _queriesStartInColliders = value; }

    // Colliders on layers in `mask` that overlap the circle or the box (size
    // in world units, rotated by angleDegrees counter-clockwise). `out` is
    // cleared first; returns its new size. Box outlines count as touching
    // within about 0.02 units (Box2D's polygon skin).
    size_t overlapCircle(Vec2 center, float radius, uint32_t mask, std::vector<Collider2D*>& out) const;
    size_t overlapBox(Vec2 center, Vec2 size, float angleDegrees, uint32_t mask, std::vector<Collider2D*>& out) const;

    // Pairs of colliders touching right now, and colliders in the world.
    size_t touchingCount() const;
    size_t colliderCount() const { return _colliders.size(); }
    size_t simulatedBodyCount() const { return _bodies.size(); }

    // ---- the components' side of the bridge ---------------------------
    // RigidBody2D and Collider2D call these from their hooks and setters;
    // game code uses the components. Every call that takes an id asserts
    // that the id names a live record of this world.

    // Makes the record of a body enabled for the first time and writes its
    // id into `handle` (cleared again by destroyBody, or by this world's
    // destruction if the body outlives it).
    void addBody(RigidBody2D& body, BodyId& handle);
    // The body's wish (RigidBody2D::wantsSimulation) changed, or may have.
    void bodyStateChanged(BodyId id);
    void bodyTypeChanged(BodyId id);
    // Colliders below the body that went to another body, or became static,
    // before this one existed.
    void claimColliders(BodyId id);
    void destroyBody(BodyId id);
    void queueMove(BodyId id, Vec2 worldPosition);
    bool hasQueuedMove(BodyId id) const;
    Vec2 bodyPosition(BodyId id) const;

    // Puts an enabled collider into the world (a fixture on its body, or on
    // a static body of its own) and writes its id into `handle`.
    void addCollider(Collider2D& collider, ColliderId& handle);
    // Takes it out (ending its contacts) and clears its handle.
    void removeCollider(ColliderId id);
    // Delivers the exits a dying collider still owes (see above).
    void colliderDestroyed(Collider2D& collider);
    void colliderSettingsChanged(ColliderId id);
    void colliderShapeChanged(ColliderId id);
    RigidBody2D* attachedBody(ColliderId id) const;

private:
    struct ContactRelay;
    struct ContactRules;

    static constexpr uint32_t kNoRecord = UINT32_MAX;
    // What the world knows of a body. A slot is free while owner is null.
    struct BodyRecord {
        RigidBody2D* owner = nullptr;
        // The owner's transform and whether it is kinematic, kept beside it:
        // placing reads them for every body every step, and the component
        // itself only for a velocity.
        Transform* transform = nullptr;
        bool kinematic = false;
        BodyId* handle = nullptr; // the owner's id
        uint32_t generation = 0;
        // In the Box2D world only while switched on: a pooled body that is
        // off leaves it (Box2D walks every body of its list, twice a step),
        // and its colliders keep their records without fixtures.
        b2Body* body = nullptr;
        uint32_t firstCollider = kNoRecord; // its colliders, through ColliderRecord::nextOnBody
        bool enabled = false;               // in the Box2D world and in the step list
        bool hasQueuedMove = false;
        Vec2 queuedMove;
        size_t stepIndex = 0;        // slot in _bodies
        Vec2 syncedPosition;         // transform position read after the last step
        float syncedRotation = 0.0f; // world degrees, likewise
        Vec2 target;                 // where the last step put the body
        Affine2D frameLinear;        // world linear part of the transform in the body frame
    };
    // What the world knows of a collider in the world (it has a fixture).
    struct ColliderRecord {
        Collider2D* owner = nullptr;
        ColliderId* handle = nullptr;
        uint32_t generation = 0;
        b2Fixture* fixture = nullptr;    // none while its body is switched off
        b2Body* staticBody = nullptr;    // own body of a static collider
        BodyId body;                     // the body it moves with, if any
        uint32_t nextOnBody = kNoRecord; // the next collider of that body
        ColliderShape shape;             // as last handed to Box2D
        // Its fixture's shape's offsets and skin (physics_detail::ShapeBounds), kept with
        // each shape handed to Box2D, so that placing need not read the shape.
        Vec2 boundsLow, boundsHigh;
        float boundsRadius = 0.0f;
        Affine2D shapeFrame; // the local-to-body map shape was computed for
        // The contact filter's view, as last handed to it (see ContactRules).
        int layer = 0;
        uint32_t mask = 0;
        bool isTrigger = true;
        // On the object that carries its body: its map to the body frame is
        // the body's frameLinear alone, so it changes only with that.
        bool onBodyObject = false;
        // Its shape, layer or map may differ from what Box2D has; see
        // refreshColliders.
        bool stale = true;
        size_t worldIndex = 0; // slot in _colliders
    };

    // A contact began or ended between two colliders; delivered after a step.
    struct Notice {
        Ref<Collider2D> a;
        Ref<Collider2D> b;
        bool enter = false;
    };

    BodyRecord& record(BodyId id);
    const BodyRecord& record(BodyId id) const;
    ColliderRecord& record(ColliderId id);
    const ColliderRecord& record(ColliderId id) const;
    ColliderRecord& recordOf(const Collider2D& collider) { return record(collider.colliderId()); }

    // Makes the body's Box2D body, switched off, where its transform is.
    b2Body& createBody(BodyRecord& body);
    void setBodyEnabled(BodyRecord& body, bool enabled);
    // The collider's fixture on `body`, from its record's shape and filter.
    void createFixture(ColliderRecord& collider, b2Body& body);
    // Takes the bounds of the shape just handed to the collider's fixture.
    static void keepBounds(ColliderRecord& collider);
    void attach(Collider2D& collider, ColliderId& handle, const RigidBody2D* exclude = nullptr);
    void detach(ColliderRecord& collider);
    // The map from the collider's local space to its body's frame, given the
    // linear part of the body's (or a static collider's own) transform.
    Affine2D colliderToBody(const ColliderRecord& collider, const Affine2D& anchorLinear) const;
    void refreshShape(ColliderRecord& collider, const Affine2D& localToBody);
    // Logs once per object that its placement is not a number.
    void reportBrokenPlacement(const Component& component);

    void placeBodies(float dt);
    b2BroadPhase& broadPhase();
    // Moves the fixture's proxy in Box2D's tree to where `placed` puts it,
    // its fat box grown along `displacement` (see placeBodies).
    void leadProxies(b2Fixture& fixture, const b2Transform& placed, b2Vec2 displacement);
    // Places a body that keeps its angle at `to`, as leading its proxies
    // by `lead` (if given) and then SetTransform would.
    void slideBody(BodyRecord& body, b2Vec2 to, const b2Vec2* lead);
    void refreshColliders();
    // Marks the body's colliders for the next refreshColliders.
    void markCollidersStale(const BodyRecord& body);
    void deliverNotices();
    void deliver(const Notice& notice, bool skipDestroying);
    void notifyObject(const Ref<Collider2D>& receiver, const Ref<Collider2D>& other, bool enter, bool skipDestroying);
    void queueNotice(Collider2D& a, Collider2D& b, bool enter);

    const Scene& _scene;
    uint32_t _layerChangesSeen = 0; // the scene's layerChanges() at the last refresh
    std::unique_ptr<ContactRelay> _relay;
    std::unique_ptr<ContactRules> _rules;
    std::unique_ptr<b2World> _world;
    b2Body* _pairSearchNudge = nullptr; // a static body without fixtures; see fixedStep
    bool _queriesStartInColliders = false;

    std::vector<BodyRecord> _bodyRecords;
    std::vector<uint32_t> _freeBodyRecords;
    std::vector<ColliderRecord> _colliderRecords;
    std::vector<uint32_t> _freeColliderRecords;
    std::vector<uint32_t> _bodies;    // records of the bodies switched on in Box2D
    std::vector<uint32_t> _colliders; // records of the colliders holding a fixture
    std::vector<Notice> _pending;     // filled by contacts, delivered after the next step
    std::vector<Notice> _delivering;  // the batch being delivered now
    size_t _deliverCursor = 0;
    bool _isDelivering = false;
    std::vector<Collider2D*> _scratchColliders;
    // Lent to colliderDestroyed (a nested call gets fresh ones).
    std::vector<Ref<Collider2D>> _owedScratch;
    std::vector<ObjectId> _seenScratch;
    // Objects whose broken placement was logged; cleared with the world.
    std::vector<ObjectId> _reportedBroken;
};

} // namespace eng

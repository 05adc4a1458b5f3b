#pragma once
#include "engine/core/Affine2D.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneSystem.h"
#include "engine/core/Vec2.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit2D.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class b2Body;
class b2World;

namespace eng {

class Collider2D;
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

private:
    friend class Collider2D;
    friend class RigidBody2D;
    struct ContactRelay;
    struct ContactRules;

    // A contact began or ended between two colliders; delivered after a step.
    struct Notice {
        Ref<Collider2D> a;
        Ref<Collider2D> b;
        bool enter = false;
    };

    // Hooks of the components.
    void colliderEnabled(Collider2D& collider);
    void colliderDisabled(Collider2D& collider);
    void colliderDestroyed(Collider2D& collider);
    void colliderSettingsChanged(Collider2D& collider);
    void colliderShapeChanged(Collider2D& collider);
    void bodyStateChanged(RigidBody2D& body);
    void bodyTypeChanged(RigidBody2D& body);
    void bodyDestroyed(RigidBody2D& body);

    b2Body& ensureBody(RigidBody2D& body);
    void setBodyEnabled(RigidBody2D& body, bool enabled);
    void claimColliders(RigidBody2D& body);
    void attach(Collider2D& collider, const RigidBody2D* exclude = nullptr);
    void detach(Collider2D& collider);
    // The map from the collider's local space to its body's frame, given the
    // linear part of the body's (or a static collider's own) transform.
    Affine2D colliderToBody(const Collider2D& collider, const Affine2D& anchorLinear) const;
    static bool mayTouch(const Collider2D& a, const Collider2D& b);
    void refreshShape(Collider2D& collider, const Affine2D& localToBody);

    void placeBodies(float dt);
    void refreshColliders();
    void followBodies();
    void deliverNotices();
    void deliver(const Notice& notice, bool skipDestroying);
    void notifyObject(const Ref<Collider2D>& receiver, const Ref<Collider2D>& other, bool enter, bool skipDestroying);
    void queueNotice(Collider2D& a, Collider2D& b, bool enter);

    std::unique_ptr<ContactRelay> _relay;
    std::unique_ptr<ContactRules> _rules;
    std::unique_ptr<b2World> _world;
    b2Body* _pairSearchNudge = nullptr; // a static body without fixtures; see fixedStep
    bool _queriesStartInColliders = false;

    std::vector<RigidBody2D*> _bodies;   // bodies switched on in Box2D
    std::vector<Collider2D*> _colliders; // colliders holding a fixture
    std::vector<Notice> _pending;        // filled by contacts, delivered after the next step
    std::vector<Notice> _delivering;     // the batch being delivered now
    size_t _deliverCursor = 0;
    bool _isDelivering = false;
    std::vector<Collider2D*> _scratchColliders;
    // Lent to colliderDestroyed (a nested call gets fresh ones).
    std::vector<Ref<Collider2D>> _owedScratch;
    std::vector<ObjectId> _seenScratch;
};

} // namespace eng

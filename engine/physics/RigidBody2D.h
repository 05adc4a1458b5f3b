#pragma once
#include "engine/core/Affine2D.h"
#include "engine/core/Component.h"
#include "engine/core/Vec2.h"

#include <cstddef>
#include <cstdint>

class b2Body;

namespace eng {

class PhysicsWorld;

// How a body moves. The values follow the usual editor numbering; there is
// no dynamic (force-driven) body because nothing in the engine responds to
// collisions.
enum class BodyType : int32_t {
    Kinematic = 1, // placed by the bridge: movePosition, velocity, transform teleports
    Static = 2,    // stays where its transform puts it
};

// The moving part of the physics bridge. The body sits where its transform
// is; each fixed step the bridge places it (in this order of precedence):
//   1. at the last position passed to movePosition since the previous step;
//   2. otherwise at its position advanced by velocity × step length;
// starting from the transform's position if the game moved the transform
// since the last step (a teleport). After the step the transform is written
// back, so a move shows in the transform only after the next fixed step.
// Rotation is never simulated: the body's angle follows the transform.
//
// Under the hood every kinematic body is a Box2D dynamic body without
// gravity, with fixed rotation and sensor fixtures only, so that two moved
// bodies still produce contacts (Box2D makes none between kinematic ones).
class RigidBody2D : public Component {
public:
    ~RigidBody2D() override;

    BodyType bodyType() const { return _bodyType; }
    void setBodyType(BodyType type);

    // A body that is not simulated has no contacts and is not seen by
    // queries; its colliders end their contacts (see PhysicsWorld).
    bool simulated() const { return _simulated; }
    void setSimulated(bool simulated);

    // World units per second; integrated by each fixed step while no move is
    // queued. Static bodies ignore it.
    Vec2 velocity() const { return _velocity; }
    void setVelocity(Vec2 velocity) { _velocity = velocity; }

    // Places the body at `worldPosition` at the next fixed step; the last
    // request before a step wins. Ignored by static bodies and by a body that
    // is not simulated right now (a move is never replayed later).
    void movePosition(Vec2 worldPosition);
    bool hasQueuedMove() const { return _hasQueuedMove; }

    // Where the body is now: the transform's position if the game moved the
    // transform since the last step, otherwise the simulated position.
    Vec2 position() const;

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    friend class PhysicsWorld;

    bool wantsSimulation() const { return _live && _simulated; }

    BodyType _bodyType = BodyType::Kinematic;
    bool _simulated = true;
    bool _live = false; // between onEnable and onDisable
    bool _claimedColliders = false;
    Vec2 _velocity;
    Vec2 _queuedMove;
    bool _hasQueuedMove = false;

    // Owned by PhysicsWorld.
    PhysicsWorld* _world = nullptr;
    b2Body* _body = nullptr;
    bool _bodyEnabled = false;    // in the Box2D world and in the step list
    size_t _stepIndex = 0;        // slot in PhysicsWorld's body list
    Vec2 _syncedPosition;         // transform position read after the last step
    float _syncedRotation = 0.0f; // world degrees, likewise
    Vec2 _target;                 // where this step put the body
    bool _moved = false;          // this step moved it: the transform follows
    Affine2D _frameLinear;        // world linear part of the transform in the body frame
};

} // namespace eng

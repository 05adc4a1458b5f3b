#pragma once
#include "engine/core/Component.h"
#include "engine/core/Vec2.h"
#include "engine/physics/PhysicsId.h"

#include <cstdint>

namespace eng {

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
// Each step places it at its target; Box2D never integrates it.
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
    bool hasQueuedMove() const;

    // Where the body is now: the transform's position if the game moved the
    // transform since the last step, otherwise the simulated position.
    Vec2 position() const;

    // The world's name for this body: set from the first enabling to the
    // destruction (the world keeps the body's physics state).
    BodyId bodyId() const { return _id; }
    // Gives the body its record in the scene's PhysicsWorld if it has none
    // (done when it is first enabled, or when a collider below it is).
    void joinWorld();
    // Whether the body wants to be in the simulation now (enabled in an
    // active object, and simulated).
    bool wantsSimulation() const { return _live && _simulated; }

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    BodyType _bodyType = BodyType::Kinematic;
    bool _simulated = true;
    bool _live = false; // between onEnable and onDisable
    bool _claimedColliders = false;
    Vec2 _velocity;
    BodyId _id; // written by the world
};

} // namespace eng

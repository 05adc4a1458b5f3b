#pragma once
#include "actors/PhysicsLayers.h"
#include "actors/Wall.h"
#include "core/Payload.h"
#include "core/Subscriptions.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"
#include "engine/physics/RaycastHit2D.h"

#include <cstdint>
#include <optional>

namespace eng {
class BoxCollider2D;
class RigidBody2D;
} // namespace eng

namespace cf {

// Base of every body that walks over the map (the hero and the monsters).
// A step request becomes a probe line cast `moveSpeed` ahead against the
// blocking layers, with sliding along a wall, and then a position handed to
// the rigid body for its next physics step: moveSpeedMu world units per
// second, scaled by the run's speed modifiers. Knockback pushes monsters.
// While the run is paused nothing steps and the trigger is off.
class MovingObject : public eng::Component {
public:
    // Editor-set: walls stop every body; blockingLayer2 stops every body
    // except the hero (the object tagged "Player").
    uint32_t blockingLayer = PhysicsLayers::blocking;
    uint32_t blockingLayer2 = PhysicsLayers::blocking2;

    // The body's own trigger and rigid body, looked up when it is created.
    eng::BoxCollider2D* boxCollider2D = nullptr;
    eng::RigidBody2D* rb2D = nullptr;

    // Length of the probe line, world units (not a speed).
    float moveSpeed = 0.1f;
    bool pause = false;
    // A knockback is in progress: a monster does not walk.
    bool repelling = false;
    // Unit direction of the last step attempt after sliding; (0, 0) for a
    // (0, 0) request.
    eng::Vec2 velocity;

    // Walking speed, world units per second before modifiers.
    float moveSpeedMu() const { return _moveSpeedMu; }
    void setMoveSpeedMu(float v) { _moveSpeedMu = v; }

    void awake() override;
    void start() override;

    // Turns the trigger on or off; off also stops the body's velocity.
    void setPhysicsEnable(bool v);
    // Steps and reports a refused step against an obstacle carrying a T
    // (a Wall in this game) through OnCantMove.
    template <class T = Wall>
    bool attemptMove(float xDir, float yDir) {
        std::optional<eng::RaycastHit2D> hit;
        bool canMove = move(xDir, yDir, hit);
        if (!hit || !hit->object) return canMove;
        T* component = hit->object->getComponent<T>();
        if (!canMove && component) onCantMove(*component);
        return canMove;
    }
    // Starts (v true) a knockback by vDir, world units, of a monster: a zero
    // vDir pushes it 1/6 unit away from the hero; either is scaled by the
    // monster's repelPercent. Always clears `repelling` 0.1 s later.
    void setRepel(bool v, eng::Vec2 vDir);
    // The knockback offset for a body at selfPos hit from targetPos: the unit
    // vector from the target towards the body, divided by 6.
    static eng::Vec2 getRepelDir(eng::Vec2 selfPos, eng::Vec2 targetPos);
    // Glides towards `end` by moveSpeed per frame until within 1 unit or
    // blocked. No actor starts it; kept for content that wants it.
    void smoothMovement(eng::Vec3 end);

protected:
    // The subclass's own set-up on the first frame.
    virtual void onStart() = 0;
    virtual void onCantMove(Wall& wall) = 0;
    // The knockback factor of this body; only monsters are knocked back.
    virtual float repelFactor() const;
    // One collision-tested step; false when the body did not move. `hit` is
    // the last probe's result.
    bool move(float xDir, float yDir, std::optional<eng::RaycastHit2D>& hit);

private:
    void unableRepel() { repelling = false; }
    void gamePause(const Payload&);
    void gameResume(const Payload&);
    // Speed modifier: doomsMoveSpeed for a monster (the body's tag, looked at
    // once by the step), moveSpeedPercentIncrease for anything else; 0
    // without a hero.
    float speedModifier(bool monster) const;
    void lookUpBody();

    float _moveSpeedMu = 5.0f;
    bool _physicsOn = true; // as setPhysicsEnable left it
    Subscriptions _subscriptions;
};

} // namespace cf

#pragma once
#include "engine/core/Affine2D.h"
#include "engine/core/Component.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsId.h"

#include <cstdint>

namespace eng {

// A trigger area of a game object. It belongs to the RigidBody2D on its own
// object or, failing that, on the nearest parent (looked up when the collider
// is enabled; re-enable it after moving it under another body). A collider
// with no body above it is static, like a wall; it still follows its
// transform if the game moves it.
//
// Contacts: two colliders touch when each one's collisionMask contains the
// other's layer (the object's layer, 0..31), at least one of them is a
// trigger, they are on different bodies and at least one of those bodies is
// a kinematic RigidBody2D (two static things never touch). Nothing is ever
// pushed apart: the engine has no collision
// response, only trigger notices (onTriggerEnter/onTriggerExit to every
// component of both objects, after the fixed step). See PhysicsWorld for
// when the notices arrive when a collider is disabled or destroyed.
class Collider2D : public Component {
public:
    ~Collider2D() override;

    // Solid colliders (isTrigger false) still touch triggers; two solid
    // colliders never notify each other. Everything in this game is a
    // trigger, so that is the default.
    bool isTrigger() const { return _isTrigger; }
    void setIsTrigger(bool trigger);
    // The layers this collider touches; all layers by default.
    uint32_t collisionMask() const { return _collisionMask; }
    void setCollisionMask(uint32_t mask);
    // Centre of the shape in the object's local units.
    Vec2 offset() const { return _offset; }
    void setOffset(Vec2 offset);

    int layer() const;
    // The body this collider moves with, or null for a static collider (and
    // for one not in the world).
    RigidBody2D* attachedRigidbody() const;
    // True while the collider takes part in the simulation (enabled on an
    // active object; its body, if any, may still be switched off).
    bool inWorld() const { return static_cast<bool>(_id); }
    // The world's name for this collider while it is in the world (the world
    // keeps its fixture, shape and cached filter).
    ColliderId colliderId() const { return _id; }

    // The outline in the body frame, given the map from the collider's local
    // space to that frame (it carries the transform's scale).
    virtual ColliderShape shapeIn(const Affine2D& localToBody) const = 0;

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

protected:
    // Subclasses call it when a field that shapes the outline changes.
    void shapeChanged();

private:
    bool _isTrigger = true;
    uint32_t _collisionMask = LayerMask::all;
    Vec2 _offset;
    ColliderId _id; // written by the world
};

} // namespace eng

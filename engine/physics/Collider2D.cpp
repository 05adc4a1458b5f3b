#include "engine/physics/Collider2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

Collider2D::~Collider2D() {
    // The scene disables every component before deleting it; this only
    // guards against a collider deleted some other way.
    if (_id) _id.world->removeCollider(_id);
}

void Collider2D::setIsTrigger(bool trigger) {
    if (_isTrigger == trigger) return;
    _isTrigger = trigger;
    if (_id) _id.world->colliderSettingsChanged(_id);
}

void Collider2D::setCollisionMask(uint32_t mask) {
    if (_collisionMask == mask) return;
    _collisionMask = mask;
    if (_id) _id.world->colliderSettingsChanged(_id);
}

void Collider2D::setOffset(Vec2 offset) {
    _offset = offset;
    shapeChanged();
}

int Collider2D::layer() const { return gameObject().layer(); }

RigidBody2D* Collider2D::attachedRigidbody() const { return _id ? _id.world->attachedBody(_id) : nullptr; }

void Collider2D::shapeChanged() {
    if (_id) _id.world->colliderShapeChanged(_id);
}

void Collider2D::onEnable() {
    if (!_id) scene().system<PhysicsWorld>().addCollider(*this, _id);
}

void Collider2D::onDisable() {
    if (_id) _id.world->removeCollider(_id);
}

void Collider2D::onDestroy() {
    // Out of the world already (onDisable), but it may still owe exits.
    if (_id) _id.world->removeCollider(_id);
    if (auto* world = scene().findSystem<PhysicsWorld>()) world->colliderDestroyed(*this);
}

} // namespace eng

#include "engine/physics/Collider2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

Collider2D::~Collider2D() {
    // The scene disables every component before deleting it; this only
    // guards against a collider deleted some other way.
    if (_world && _fixture) _world->colliderDisabled(*this);
}

void Collider2D::setIsTrigger(bool trigger) {
    if (_isTrigger == trigger) return;
    _isTrigger = trigger;
    if (_world && _fixture) _world->colliderSettingsChanged(*this);
}

void Collider2D::setCollisionMask(uint32_t mask) {
    if (_collisionMask == mask) return;
    _collisionMask = mask;
    if (_world && _fixture) _world->colliderSettingsChanged(*this);
}

void Collider2D::setOffset(Vec2 offset) {
    _offset = offset;
    shapeChanged();
}

int Collider2D::layer() const { return gameObject().layer(); }

void Collider2D::shapeChanged() {
    if (_world && _fixture) _world->colliderShapeChanged(*this);
}

void Collider2D::onEnable() {
    _world = &scene().system<PhysicsWorld>();
    _world->colliderEnabled(*this);
}

void Collider2D::onDisable() {
    if (_world) _world->colliderDisabled(*this);
}

void Collider2D::onDestroy() {
    if (_world) _world->colliderDestroyed(*this);
    _world = nullptr;
}

} // namespace eng

#include "engine/physics/RigidBody2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

RigidBody2D::~RigidBody2D() {
    // Normally released in onDestroy; this guards against other deletions.
    if (_world) _world->bodyDestroyed(*this);
}

void RigidBody2D::setBodyType(BodyType type) {
    if (_bodyType == type) return;
    _bodyType = type;
    _hasQueuedMove = false;
    if (_world && _body) _world->bodyTypeChanged(*this);
}

void RigidBody2D::setSimulated(bool simulated) {
    if (_simulated == simulated) return;
    _simulated = simulated;
    _hasQueuedMove = false;
    if (_world) _world->bodyStateChanged(*this);
}

void RigidBody2D::movePosition(Vec2 worldPosition) {
    if (_bodyType == BodyType::Static || !_bodyEnabled) return;
    _queuedMove = worldPosition;
    _hasQueuedMove = true;
}

Vec2 RigidBody2D::position() const {
    Affine2D world = transform().localToWorld();
    Vec2 now{world.tx, world.ty};
    if (!_bodyEnabled || now != _syncedPosition) return now;
    return _target;
}

void RigidBody2D::onEnable() {
    _live = true;
    _world = &scene().system<PhysicsWorld>();
    _world->bodyStateChanged(*this);
    if (!_claimedColliders) {
        _claimedColliders = true;
        _world->claimColliders(*this);
    }
}

void RigidBody2D::onDisable() {
    _live = false;
    _hasQueuedMove = false;
    if (_world) _world->bodyStateChanged(*this);
}

void RigidBody2D::onDestroy() {
    if (_world) _world->bodyDestroyed(*this);
}

} // namespace eng

/*
 * Passes a body's state changes on to the physics world through `_id`, the handle joinWorld
 * obtains. Setters store the value first and notify the world second, and before there is a handle
 * they only store.
 */
#include "engine/physics/RigidBody2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

RigidBody2D::~RigidBody2D() {
    // Normally released in onDestroy; this guards against other deletions.
    if (_id) _id.world->destroyBody(_id);
}

void RigidBody2D::setBodyType(BodyType type) {
    if (_bodyType == type) return;
    _bodyType = type;
    if (_id) _id.world->bodyTypeChanged(_id);
}

void RigidBody2D::setSimulated(bool simulated) {
    if (_simulated == simulated) return;
    _simulated = simulated;
    if (_id) _id.world->bodyStateChanged(_id);
}

// A request made while there is no handle is dropped, not kept for later.
void RigidBody2D::movePosition(Vec2 worldPosition) {
    if (_bodyType == BodyType::Static || !_id) return;
    _id.world->queueMove(_id, worldPosition);
}

bool RigidBody2D::hasQueuedMove() const { return _id && _id.world->hasQueuedMove(_id); }

Vec2 RigidBody2D::position() const {
    if (_id) return _id.world->bodyPosition(_id);
    // Without a world record the transform is the only source; its translation part is the world
    // position.
    Affine2D world = transform().localToWorld();
    return {world.tx, world.ty};
}

void RigidBody2D::joinWorld() {
    if (!_id) scene().system<PhysicsWorld>().addBody(*this, _id);
}

void RigidBody2D::onEnable() {
    // Set before the world is notified, so wantsSimulation already answers for the new state.
    _live = true;
    joinWorld();
    _id.world->bodyStateChanged(_id);
    // Claiming happens once per component; later enablings skip it.
    if (!_claimedColliders) {
        _claimedColliders = true;
        _id.world->claimColliders(_id);
    }
}

void RigidBody2D::onDisable() {
    _live = false;
    if (_id) _id.world->bodyStateChanged(_id);
}

void RigidBody2D::onDestroy() {
    if (_id) _id.world->destroyBody(_id);
}

} // namespace eng

#include "engine/core/Transform.h"

#include "engine/core/Angle.h"
#include "engine/core/GameObject.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

// The scale of a linear map along axes turned by `degrees`: the diagonal of
// the map with that rotation taken out. Exact for rotate-then-scale chains;
// an approximation, as in any engine, when a parent's stretch skews a turned
// child.
Vec2 scaleAlongAxes(const Affine2D& m, float degrees) {
    if (degrees == 0.0f) return {m.a, m.d};
    float rad = radians(degrees);
    float cs = std::cos(rad);
    float sn = std::sin(rad);
    return {cs * m.a + sn * m.b, -sn * m.c + cs * m.d};
}

} // namespace

void Transform::refresh() const {
    Affine2D local = localMatrix();
    if (_parent) {
        if (_parent->_stale) _parent->refresh();
        _world = _parent->_world * local;
        _worldDepth = _localPosition.z + _parent->_worldDepth;
        _worldRotation = _localRotation + _parent->_worldRotation;
    } else {
        _world = local;
        _worldDepth = _localPosition.z;
        _worldRotation = _localRotation + 0.0f; // as the walk up the chain added it (a -0 turns +0)
    }
    _stale = false;
}

void Transform::setPosition(Vec3 world) {
    if (!_parent) {
        setLocalPosition(world);
        return;
    }
    Vec2 local = _parent->localToWorld().inverse().apply(world.xy());
    setLocalPosition({local.x, local.y, world.z - _parent->worldDepth()});
}

void Transform::setRotation(float worldDegrees) {
    setLocalRotation(worldDegrees - (_parent ? _parent->rotation() : 0.0f));
}

Vec2 Transform::lossyScale() const {
    if (!_parent) return {_localScale.x, _localScale.y};
    // Along the object's own axes: a child turned 90° inside a parent
    // stretched along x is stretched along its y.
    return scaleAlongAxes(localToWorld(), rotation());
}

Vec2 Transform::right() const {
    float rad = radians(rotation());
    return {std::cos(rad), std::sin(rad)};
}

Vec2 Transform::up() const {
    float rad = radians(rotation());
    return {-std::sin(rad), std::cos(rad)};
}

void Transform::setParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == _parent || newParent == this) return;
    if (newParent && newParent->isChildOf(*this)) return; // would make a cycle
    Vec3 worldPos = position();
    float worldRot = rotation();
    Affine2D worldBefore = localToWorld();
    if (_parent) _parent->detachChild(this);
    _parent = newParent;
    if (_parent) _parent->_children.push_back(this);
    markStale();
    if (worldPositionStays) {
        setPosition(worldPos);
        setRotation(worldRot);
        // The local map that keeps the world one, read along the new local
        // rotation (a parent that scales to nothing keeps the world scale).
        Affine2D local = _parent ? _parent->localToWorld().inverse() * worldBefore : worldBefore;
        Vec2 scale = scaleAlongAxes(local, _localRotation);
        setLocalScale({scale.x, scale.y, _localScale.z});
    }
    _gameObject->refreshActiveInHierarchy();
}

void Transform::detachChild(Transform* childTransform) {
    _children.erase(std::remove(_children.begin(), _children.end(), childTransform), _children.end());
}

Transform* Transform::find(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (Transform* c : _children) {
        if (c->gameObject().name() != head) continue;
        if (slash == std::string_view::npos) return c;
        if (Transform* deeper = c->find(path.substr(slash + 1))) return deeper;
    }
    return nullptr;
}

bool Transform::isChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->_parent)
        if (t == &ancestor) return true;
    return false;
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->_parent) t = t->_parent;
    return *t;
}

} // namespace eng

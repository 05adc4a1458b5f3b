#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

#include <algorithm>
#include <cmath>

namespace eng {

Affine2D Transform::localToWorld() const {
    Affine2D local = Affine2D::trs(_localPosition.xy(), _localRotation, {_localScale.x, _localScale.y});
    return _parent ? _parent->localToWorld() * local : local;
}

Vec3 Transform::position() const {
    Vec2 p = _parent ? _parent->localToWorld().apply(_localPosition.xy()) : _localPosition.xy();
    float z = _localPosition.z + (_parent ? _parent->position().z : 0.0f);
    return {p.x, p.y, z};
}

void Transform::setPosition(Vec3 world) {
    if (!_parent) {
        _localPosition = world;
        return;
    }
    Vec2 local = _parent->localToWorld().inverse().apply(world.xy());
    _localPosition = {local.x, local.y, world.z - _parent->position().z};
}

float Transform::rotation() const { return _localRotation + (_parent ? _parent->rotation() : 0.0f); }

void Transform::setRotation(float worldDegrees) {
    _localRotation = worldDegrees - (_parent ? _parent->rotation() : 0.0f);
}

Vec2 Transform::lossyScale() const {
    Vec2 own{_localScale.x, _localScale.y};
    if (!_parent) return own;
    Vec2 up = _parent->lossyScale();
    return {own.x * up.x, own.y * up.y};
}

Vec2 Transform::right() const {
    float rad = rotation() * 3.14159265358979f / 180.0f;
    return {std::cos(rad), std::sin(rad)};
}

Vec2 Transform::up() const {
    float rad = rotation() * 3.14159265358979f / 180.0f;
    return {-std::sin(rad), std::cos(rad)};
}

void Transform::setParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == _parent || newParent == this) return;
    if (newParent && newParent->isChildOf(*this)) return; // would make a cycle
    Vec3 worldPos = position();
    float worldRot = rotation();
    Vec2 worldScale = lossyScale();
    if (_parent) _parent->detachChild(this);
    _parent = newParent;
    if (_parent) _parent->_children.push_back(this);
    if (worldPositionStays) {
        setPosition(worldPos);
        setRotation(worldRot);
        Vec2 parentScale = _parent ? _parent->lossyScale() : Vec2{1, 1};
        _localScale = {parentScale.x != 0 ? worldScale.x / parentScale.x : 0.0f,
                       parentScale.y != 0 ? worldScale.y / parentScale.y : 0.0f, _localScale.z};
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

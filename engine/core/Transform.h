#pragma once
#include "engine/core/Affine2D.h"
#include "engine/core/Vec3.h"

#include <string_view>
#include <vector>

namespace eng {

class GameObject;

// Position, rotation about z (degrees, counter-clockwise) and scale of a
// game object relative to its parent. Every game object owns exactly one.
// World values are computed from the parent chain on each read; hierarchies
// in this game are shallow, so nothing is cached.
class Transform {
public:
    explicit Transform(GameObject& owner) : _gameObject(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *_gameObject; }

    Vec3 localPosition() const { return _localPosition; }
    void setLocalPosition(Vec3 p) { _localPosition = p; }
    float localRotation() const { return _localRotation; }
    void setLocalRotation(float degrees) { _localRotation = degrees; }
    Vec3 localScale() const { return _localScale; }
    void setLocalScale(Vec3 s) { _localScale = s; }

    Vec3 position() const;
    void setPosition(Vec3 world);
    float rotation() const;
    void setRotation(float worldDegrees);
    // World scale along the object's own axes (approximate under a parent
    // that is stretched unevenly and turned against this object).
    Vec2 lossyScale() const;

    // Inline for the parentless object (most of them): the renderers ask once
    // per object per frame.
    Affine2D localToWorld() const { return _parent ? parentToWorld() * localMatrix() : localMatrix(); }
    // Local position, rotation and scale as one matrix (into the parent's space).
    Affine2D localMatrix() const {
        return Affine2D::trs(_localPosition.xy(), _localRotation, {_localScale.x, _localScale.y});
    }
    Vec2 transformPoint(Vec2 local) const { return localToWorld().apply(local); }
    Vec2 inverseTransformPoint(Vec2 world) const { return localToWorld().inverse().apply(world); }
    Vec2 right() const;
    Vec2 up() const;

    Transform* parent() const { return _parent; }
    // Re-parents; with worldPositionStays the world position, rotation and
    // scale (along the object's own axes) are kept, otherwise the local values are.
    void setParent(Transform* newParent, bool worldPositionStays = true);
    const std::vector<Transform*>& children() const { return _children; }
    size_t childCount() const { return _children.size(); }
    Transform* child(size_t index) const { return _children.at(index); }
    // The first direct child with the name, or a path "a/b/c" of names.
    Transform* find(std::string_view path) const;
    bool isChildOf(const Transform& ancestor) const;
    Transform& root();

private:
    friend class Scene; // the destroy pass unlinks dying subtrees
    void detachChild(Transform* childTransform);
    // The parent's localToWorld (out of line: the chain recurses).
    Affine2D parentToWorld() const;
    // Depth is not scaled or turned: the sum of the local depths up the chain.
    float worldDepth() const;

    GameObject* _gameObject;
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    Vec3 _localPosition;
    float _localRotation = 0.0f;
    Vec3 _localScale = Vec3::one();
};

} // namespace eng

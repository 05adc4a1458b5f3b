#pragma once
#include "engine/core/Affine2D.h"
#include "engine/core/Vec3.h"

#include <string_view>
#include <vector>

namespace eng {

class GameObject;

// Position, rotation about z (degrees, counter-clockwise) and scale of a
// game object relative to its parent. Every game object owns exactly one.
// World values (the local-to-world map, depth and rotation) are kept from
// the last read until this transform or one above it changes: a change
// marks the subtree below as stale (stopping at parts already stale, so a
// moving body whose parts nobody reads costs one flag per step), and the
// next read recomputes down from the nearest fresh ancestor with the same
// arithmetic as a walk up the chain, so the values are bit for bit those.
// Reading a monster's place was a walk of four parents per read.
class Transform {
public:
    explicit Transform(GameObject& owner) : _gameObject(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *_gameObject; }

    Vec3 localPosition() const { return _localPosition; }
    void setLocalPosition(Vec3 p) {
        _localPosition = p;
        markStale();
    }
    float localRotation() const { return _localRotation; }
    void setLocalRotation(float degrees) {
        _localRotation = degrees;
        markStale();
    }
    Vec3 localScale() const { return _localScale; }
    void setLocalScale(Vec3 s) {
        _localScale = s;
        markStale();
    }

    Vec3 position() const {
        if (!_parent) return _localPosition;
        const Transform& p = *_parent;
        if (p._stale) p.refresh();
        Vec2 at = p._world.apply(_localPosition.xy());
        return {at.x, at.y, _localPosition.z + p._worldDepth};
    }
    void setPosition(Vec3 world);
    float rotation() const {
        if (_stale) refresh();
        return _worldRotation;
    }
    void setRotation(float worldDegrees);
    // World scale along the object's own axes (approximate under a parent
    // that is stretched unevenly and turned against this object).
    Vec2 lossyScale() const;

    // Inline: the renderers ask once per object per frame.
    Affine2D localToWorld() const {
        if (_stale) refresh();
        return _world;
    }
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
    // Depth is not scaled or turned: the sum of the local depths up the chain.
    float worldDepth() const {
        if (_stale) refresh();
        return _worldDepth;
    }
    void markStale() {
        if (_stale) return; // so is everything below (a fresh child has fresh parents)
        _stale = true;
        for (Transform* child : _children) child->markStale();
    }
    // Recomputes the world values of this transform and its stale parents.
    void refresh() const;

    GameObject* _gameObject;
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    Vec3 _localPosition;
    float _localRotation = 0.0f;
    Vec3 _localScale = Vec3::one();
    // World values as of the last refresh; see the class comment.
    mutable Affine2D _world;
    mutable float _worldDepth = 0.0f;
    mutable float _worldRotation = 0.0f;
    mutable bool _stale = true;
};

} // namespace eng

/*
 * Works out a UI element's box from its parent's size, its anchors, pivot and sizeDelta, and keeps
 * the Transform's local position in step. Changing anchors or pivot only stores them; the next
 * sync moves the position by the anchor point's shift since the last one. Corner and screen reads
 * sync the whole chain first, since localToWorld depends on the positions above. The sync state is
 * mutable, so even const reads can move the Transform.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiAxis.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

ObjectId parentIdOf(const Transform& t) { return t.parent() ? t.parent()->gameObject().id() : ObjectId{}; }

// Brings this element and every RectTransform above it up to date, root
// first, and returns the element's size: each size is worked out once, from
// its parent's, by size()'s own arithmetic (size() asks up the chain at
// every level).
Vec2 syncChain(const RectTransform& rt) {
    // Recursion stops at the first parent without a RectTransform; the size is then sizeDelta
    // alone.
    const RectTransform* parent = rt.parentRect();
    const Vec2 parentSize = parent ? syncChain(*parent) : Vec2{};
    rt.syncAnchorsIn(parent, parentSize);
    return rt.sizeIn(parentSize);
}

// The axis-aligned box around four corners.
Rect boundsOf(const Vec2 (&c)[4]) {
    float x0 = std::min({c[0].x, c[1].x, c[2].x, c[3].x});
    float x1 = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
    float y0 = std::min({c[0].y, c[1].y, c[2].y, c[3].y});
    float y1 = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
    return {x0, y0, x1 - x0, y1 - y0};
}

} // namespace

RectTransform& RectTransform::of(GameObject& object) {
    if (auto* rt = object.getComponentKept<RectTransform>()) return *rt;
    return *object.addComponent<RectTransform>();
}

RectTransform* RectTransform::parentRect() const {
    Transform* parent = transform().parent();
    if (!parent) return nullptr;
    // Comparing objects makes a re-parented element miss the cache and look again.
    if (RectTransform* known = _knownParentRect.get(); known && &known->gameObject() == &parent->gameObject())
        return known;
    RectTransform* found = parent->gameObject().getComponent<RectTransform>();
    _knownParentRect = found;
    return found;
}

Canvas* RectTransform::canvas() const {
    Canvas* found = nullptr;
    // No early exit: the topmost Canvas overwrites nested ones.
    for (Transform* t = &transform(); t; t = t->parent())
        if (auto* c = t->gameObject().getComponent<Canvas>()) found = c;
    return found;
}

Vec2 RectTransform::size() const {
    const RectTransform* parent = parentRect();
    return sizeIn(parent ? parent->size() : Vec2{});
}

Vec2 RectTransform::sizeIn(Vec2 parentSize) const {
    // A parent 400 wide, anchors 0.25 and 0.75 and a sizeDelta of -20 give 400 * 0.5 - 20 = 180.
    return {parentSize.x * (_anchorMax.x - _anchorMin.x) + _sizeDelta.x,
            parentSize.y * (_anchorMax.y - _anchorMin.y) + _sizeDelta.y};
}

void RectTransform::setSize(Vec2 size) {
    setSizeAxis(0, size.x);
    setSizeAxis(1, size.y);
}

void RectTransform::setSizeAxis(int axis, float size) {
    const RectTransform* parent = parentRect();
    // Inverse of sizeIn: 300 wide in a parent of 400 with anchors 0 and 1 stores -100, so the box
    // still follows later parent resizes.
    Vec2 parentSize = parent ? parent->size() : Vec2{};
    if (axis == 0)
        _sizeDelta.x = size - parentSize.x * (_anchorMax.x - _anchorMin.x);
    else
        _sizeDelta.y = size - parentSize.y * (_anchorMax.y - _anchorMin.y);
}

void RectTransform::stretchToParent(float left, float bottom, float right, float top) {
    _anchorMin = {0, 0};
    _anchorMax = {1, 1};
    // Insets of 10 left and 30 right store -40; with a centred pivot the position below becomes 5
    // - 15 = -10.
    _sizeDelta = {-(left + right), -(bottom + top)};
    // The pivot sits between the insets in proportion to where it is.
    setAnchoredPosition({left * (1 - _pivot.x) - right * _pivot.x, bottom * (1 - _pivot.y) - top * _pivot.y});
}

Rect RectTransform::rect() const { return rectOfSize(size()); }

Rect RectTransform::rectOfSize(Vec2 s) const { return {-_pivot.x * s.x, -_pivot.y * s.y, s.x, s.y}; }

Vec2 RectTransform::freshAnchorOffset() const {
    RectTransform* parent = parentRect();
    return parent ? anchorOffsetIn(*parent, parent->size()) : Vec2{};
}

Vec2 RectTransform::anchorOffsetIn(const RectTransform& parent, Vec2 parentSize) const {
    Rect box = parent.rectOfSize(parentSize);
    Vec2 anchorPoint{_anchorMin.x + (_anchorMax.x - _anchorMin.x) * _pivot.x,
                     _anchorMin.y + (_anchorMax.y - _anchorMin.y) * _pivot.y};
    // Measured from the parent's pivot: in a centred parent 400 wide, an anchor at 1 gives -200 +
    // 400 = 200.
    return {box.x + box.width * anchorPoint.x, box.y + box.height * anchorPoint.y};
}

void RectTransform::syncAnchors() const { syncAnchorsTo(freshAnchorOffset()); }

void RectTransform::syncAnchorsIn(const RectTransform* parent, Vec2 parentSize) const {
    syncAnchorsTo(parent ? anchorOffsetIn(*parent, parentSize) : Vec2{});
}

void RectTransform::syncAnchorsTo(Vec2 fresh) const {
    Transform& t = transform();
    ObjectId parent = parentIdOf(t);
    Vec3 local = t.localPosition();
    // The first sync only records, leaving the local position as it was found.
    if (_synced) {
        bool keepAnchoredPosition = true;
        // A parent change that moved the local position kept the world
        // position: the new local position is the truth then.
        if (parent != _syncedParent && local.xy() != _syncedLocal) keepAnchoredPosition = false;
        // Adding the shift to the current position preserves direct moves: if the offset goes from
        // 200 to 250, a local x of 180 becomes 230 and the anchored x stays -20.
        Vec2 shift = fresh - _appliedOffset;
        if (keepAnchoredPosition && shift != Vec2{}) {
            local = {local.x + shift.x, local.y + shift.y, local.z};
            t.setLocalPosition(local);
        }
    }
    _synced = true;
    _appliedOffset = fresh;
    _syncedParent = parent;
    _syncedLocal = local.xy();
}

Vec2 RectTransform::anchoredPosition() const {
    syncAnchors();
    return transform().localPosition().xy() - _appliedOffset;
}

void RectTransform::setAnchoredPosition(Vec2 p) {
    // Without this, a pending anchor shift would be added to the new position at the next sync.
    syncAnchors();
    Vec3 local = transform().localPosition();
    Vec2 xy = p + _appliedOffset;
    transform().setLocalPosition({xy.x, xy.y, local.z});
    // Keeps this write from looking like a world-position-keeping move if the parent changes
    // before the next sync.
    _syncedLocal = xy;
}

void RectTransform::setAnchoredPositionAxis(int axis, float value) {
    Vec2 p = anchoredPosition();
    axisRef(p, axis) = value;
    setAnchoredPosition(p);
}

void RectTransform::worldCorners(Vec2 (&out)[4]) const { cornersOfSize(syncChain(*this), out); }

void RectTransform::cornersOfSize(Vec2 size, Vec2 (&out)[4]) const {
    Rect r = rectOfSize(size);
    // Callers must have synced the chain already.
    Affine2D m = transform().localToWorld();
    out[0] = m.apply({r.x, r.y});
    out[1] = m.apply({r.xMax(), r.y});
    out[2] = m.apply({r.xMax(), r.yMax()});
    out[3] = m.apply({r.x, r.yMax()});
}

Vec2 RectTransform::syncedSize() const { return syncChain(*this); }

Rect RectTransform::screenRectIn(const RectTransform* parent, Vec2 parentSize) const {
    // Syncs this element only; the parent must be up to date.
    syncAnchorsIn(parent, parentSize);
    Vec2 c[4];
    cornersOfSize(sizeIn(parentSize), c);
    return boundsOf(c);
}

Rect RectTransform::screenRect() const {
    Vec2 c[4];
    worldCorners(c);
    return boundsOf(c);
}

Rect RectTransform::canvasRect() const {
    Rect r = screenRect();
    Canvas* c = canvas();
    // At a scale factor of 2, 300 pixels become 150 units; without a canvas or a positive factor,
    // pixels pass through.
    float k = c && c->scaleFactor() > 0 ? 1.0f / c->scaleFactor() : 1.0f;
    return {r.x * k, r.y * k, r.width * k, r.height * k};
}

Vec2 RectTransform::screenToLocal(Vec2 screenPixels) const {
    // Called for its syncing; the returned size is not needed.
    syncChain(*this);
    return transform().inverseTransformPoint(screenPixels);
}

bool RectTransform::containsScreenPoint(Vec2 screenPixels) const {
    // Testing in local space respects rotation, and rect() reads no positions, so its evaluation
    // order against the sync does not matter.
    return rect().contains(screenToLocal(screenPixels));
}

} // namespace eng

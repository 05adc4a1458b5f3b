#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include <cstdint>

namespace eng {

class Canvas;
class ContentSizeFitter;
class GameObject;
class LayoutGroup;
class SafeArea;
class ScaleToFitWidth;

// The box of a user-interface element, in the units of its canvas
// (reference pixels: 750 across a reference-sized screen). The object's
// Transform hierarchy is the UI hierarchy: the Transform's local position is
// where this element's pivot sits relative to its parent's pivot, so tweens
// and game code that move, scale or rotate the Transform move the element.
//
// The box follows its parent: anchorMin/anchorMax are fractions of the
// parent's box (equal: a point; apart: the edges stretch with the parent);
// the size is the anchors' span plus sizeDelta; anchoredPosition is the
// pivot's offset from the anchor point (the pivot-weighted point between
// the anchors). When anchors, the pivot or the parent's size change, the
// local position moves so that anchoredPosition stays; when the Transform
// is moved directly, anchoredPosition reads the new place.
//
// Re-parenting: keeping the local values (setParent(p, false), template
// instantiation) keeps anchoredPosition; keeping the world position keeps
// the world position and anchoredPosition follows.
class RectTransform : public Component {
public:
    // The object's RectTransform, added when it has none.
    static RectTransform& of(GameObject& object);

    Vec2 anchorMin() const { return _anchorMin; }
    Vec2 anchorMax() const { return _anchorMax; }
    Vec2 pivot() const { return _pivot; }
    Vec2 sizeDelta() const { return _sizeDelta; }
    void setAnchorMin(Vec2 v) { _anchorMin = v; }
    void setAnchorMax(Vec2 v) { _anchorMax = v; }
    void setAnchors(Vec2 min, Vec2 max) {
        _anchorMin = min;
        _anchorMax = max;
    }
    void setPivot(Vec2 v) { _pivot = v; }
    void setSizeDelta(Vec2 v) { _sizeDelta = v; }

    Vec2 anchoredPosition() const;
    void setAnchoredPosition(Vec2 p);
    void setAnchoredPositionAxis(int axis, float value);

    // Width and height of the box, in this element's local units.
    Vec2 size() const;
    // The same, for a parent of the given size (size() asks the parent,
    // and it its own parent, up to the root).
    Vec2 sizeIn(Vec2 parentSize) const;
    // Sets sizeDelta so that the box has this size under the current anchors.
    void setSize(Vec2 size);
    void setSizeAxis(int axis, float size);
    // Fills the parent, inset by the margins (left, bottom, right, top).
    void stretchToParent(float left = 0, float bottom = 0, float right = 0, float top = 0);

    // The box around the pivot, in local units (the pivot is the origin).
    Rect rect() const;
    // The four corners in screen pixels (bottom-left, bottom-right,
    // top-right, top-left), through every scale and rotation above.
    void worldCorners(Vec2 (&out)[4]) const;
    // The axis-aligned box around the corners, in screen pixels.
    Rect screenRect() const;
    // The same box in canvas units (origin at the canvas's bottom-left).
    Rect canvasRect() const;
    // For a reader of many boxes under one parent (a display's row of
    // pieces): syncedSize() brings this element's chain up to date as a box
    // read does and returns its size; screenRectIn then reads a child's box
    // with that parent and size, bringing only the child up to date. The
    // same box as the child's screenRect(), to the bit: bringing a chain
    // that is up to date up to date again moves nothing. One chain walk
    // for the row instead of one per piece.
    Vec2 syncedSize() const;
    Rect screenRectIn(const RectTransform* parent, Vec2 parentSize) const;
    // A screen pixel in this element's local units (pivot at the origin).
    Vec2 screenToLocal(Vec2 screenPixels) const;
    bool containsScreenPoint(Vec2 screenPixels) const;

    // The parent's RectTransform, or null (a root, or a parent without one).
    RectTransform* parentRect() const;
    // The root canvas this element is drawn by, or null.
    Canvas* canvas() const;

    // Moves the local position by the change of the anchor point since the
    // last call (the layout pass calls it top-down every frame; reads above
    // call it for this element and its parents).
    void syncAnchors() const;
    // The same, with the parent's RectTransform (parentRect(), or null) and
    // its size already known: the layout pass works sizes out top-down.
    void syncAnchorsIn(const RectTransform* parent, Vec2 parentSize) const;

    // The layout pass's own note of the layout components on this element's
    // object (the first of each kind, enabled or not), kept while the
    // object's componentsVersion() stays `version`: the pass asks for them
    // on every element every frame.
    struct LayoutParts {
        bool known = false;
        uint32_t version = 0;
        SafeArea* safeArea = nullptr;
        ScaleToFitWidth* scaleToFitWidth = nullptr;
        LayoutGroup* group = nullptr;
        ContentSizeFitter* fitter = nullptr;
    };
    LayoutParts& layoutParts() const { return _layoutParts; }

private:
    Vec2 freshAnchorOffset() const;
    Vec2 anchorOffsetIn(const RectTransform& parent, Vec2 parentSize) const;
    Rect rectOfSize(Vec2 size) const;
    void cornersOfSize(Vec2 size, Vec2 (&out)[4]) const;
    void syncAnchorsTo(Vec2 fresh) const;

    Vec2 _anchorMin{0.5f, 0.5f};
    Vec2 _anchorMax{0.5f, 0.5f};
    Vec2 _pivot{0.5f, 0.5f};
    Vec2 _sizeDelta{100.0f, 100.0f};

    // What syncAnchors last saw: the anchor point's offset from the parent's
    // pivot, that parent, and the local position it left.
    mutable bool _synced = false;
    mutable Vec2 _appliedOffset;
    mutable ObjectId _syncedParent;
    mutable Vec2 _syncedLocal;
    // The last parentRect() found, asked for many times a frame by sizes
    // and anchors: still the answer while it lives on the parent's object
    // (it stays that object's first RectTransform; components are only
    // ever added after it).
    mutable Ref<RectTransform> _knownParentRect;
    mutable LayoutParts _layoutParts;
};

} // namespace eng

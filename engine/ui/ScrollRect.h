#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "engine/ui/BeginDragHandler.h"
#include "engine/ui/DragHandler.h"
#include "engine/ui/EndDragHandler.h"
#include "engine/ui/InitializePotentialDragHandler.h"
#include "engine/ui/ScrollHandler.h"
#include "engine/ui/UiEvent.h"

#include <cstdint>

namespace eng {

class RectTransform;
class Scrollbar;

// A scroll view: the player drags `content` (a child of `viewport`, which
// is this element unless set) horizontally and/or vertically. Released, it
// coasts with its last speed, losing speed by `decelerationRate` per
// second; pulled past an edge it stretches with growing resistance and
// springs back in about `elasticity` seconds (Elastic), stops at the edge
// (Clamped) or goes anywhere (Unrestricted). The mouse wheel scrolls too.
//
// normalizedPosition is (0, 0) with the content's bottom-left corner at
// the viewport's, (1, 1) with its top-right at the viewport's; content
// smaller than the viewport counts as filling it, pinned by its pivot.
// onValueChanged hears it whenever the content or the viewport moved or
// changed size, once per frame at most. Scrollbars are coupled both ways:
// the view sets their value and size, a dragged scrollbar scrolls the view.
//
// Clipping: put a RectMask on the viewport. Units are the viewport's local
// units (canvas units unless scaled).
class ScrollRect : public Component,
                   public InitializePotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
public:
    enum class MovementType : uint8_t { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f; // seconds to spring back
    bool inertia = true;
    float decelerationRate = 0.135f; // speed kept after one second of coasting
    float scrollSensitivity = 60.0f; // units per wheel step
    UiEvent<Vec2> onValueChanged;

    Vec2 normalizedPosition() const;
    void setNormalizedPosition(Vec2 position);
    float horizontalNormalizedPosition() const { return normalizedOn(0); }
    float verticalNormalizedPosition() const { return normalizedOn(1); }
    void setHorizontalNormalizedPosition(float v) { setNormalizedOn(0, v); }
    void setVerticalNormalizedPosition(float v) { setNormalizedOn(1, v); }

    Vec2 velocity() const { return _velocity; }
    void setVelocity(Vec2 v) { _velocity = v; }
    void stopMovement() { _velocity = {}; }
    bool isDragging() const { return _dragging; }

    Scrollbar* horizontalScrollbar() const { return _scrollbars[0].get(); }
    Scrollbar* verticalScrollbar() const { return _scrollbars[1].get(); }
    void setHorizontalScrollbar(Scrollbar* scrollbar) { attachScrollbar(0, scrollbar); }
    void setVerticalScrollbar(Scrollbar* scrollbar) { attachScrollbar(1, scrollbar); }

    // The viewport's box, and the content's box as the viewport sees it
    // (grown to the viewport when smaller), in viewport units.
    struct Bounds {
        Vec2 min;
        Vec2 max;
        Vec2 size() const { return max - min; }
        bool operator==(const Bounds&) const = default;
    };
    Bounds viewBounds() const;
    Bounds contentBounds() const;

    void onInitializePotentialDrag(PointerEventData& event) override;
    void onBeginDrag(PointerEventData& event) override;
    void onDrag(PointerEventData& event) override;
    void onEndDrag(PointerEventData& event) override;
    void onScroll(PointerEventData& event) override;

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void lateUpdate(float dt) override;

    // How far a drag `overStretch` units past an edge shows, in a view
    // `viewSize` long: close to 1:1 at first, never more than the view.
    static float rubberDelta(float overStretch, float viewSize);

private:
    RectTransform* viewRect() const;
    void layoutContent() const;
    void updateBounds() const;
    // The move that puts the content back inside the view after moving it by `delta`.
    Vec2 calculateOffset(Vec2 delta) const;
    void setContentAnchoredPosition(Vec2 position);
    float normalizedOn(int axis) const;
    void setNormalizedOn(int axis, float value);
    void updateScrollbars(Vec2 offset);
    void attachScrollbar(int axis, Scrollbar* scrollbar);
    void detachScrollbar(int axis);
    void onScrollbarMoved(int axis, float value);

    Vec2 _velocity;
    bool _dragging = false;
    bool _scrolling = false;
    Vec2 _pointerStartLocal;
    Vec2 _contentStartPosition;

    mutable Bounds _view;
    mutable Bounds _content;
    Bounds _prevView;
    Bounds _prevContent;
    Vec2 _prevPosition;
    bool _hasPrev = false;

    Ref<Scrollbar> _scrollbars[2];
    uint64_t _scrollbarListeners[2] = {0, 0};
    bool _writingScrollbars = false;
};

} // namespace eng

/*
 * Moves a content box behind a view box in response to drags, the wheel, scrollbars and its own
 * speed. The input handlers change the content's anchored position at once, while lateUpdate lays
 * the content out, springs or coasts it, samples the drag speed and reports changes to the
 * scrollbars and listeners. Both boxes are cached in the view's local units by updateBounds, and
 * calculateOffset works from that cache, so the bounds must be refreshed after anything moves or
 * resizes. An offset is the correction that would bring the content back to the view's edge; zero
 * means nothing to correct.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/UiAxis.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace eng {
namespace {

constexpr float kStopSpeed = 1.0f; // units per second below which coasting ends
constexpr float kSlack = 0.001f;   // distances below this count as inside

// A critically damped spring towards `target` that takes about
// `smoothTime` seconds, carrying its speed between frames.
float smoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    // This approximates e to the power -x without calling exp: x = 1 gives 1 / 2.715, about 0.368.
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never overshoot the target.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        speed = dt > 0 ? (output - target) / dt : 0.0f;
    }
    return output;
}

} // namespace

// Turns the distance pulled past an edge into the distance shown, with the same sign and always
// less than viewSize. A pull of 100 in a view of 400 shows about 48. A view without size gives
// zero, which also avoids the division.
float ScrollRect::rubberDelta(float overStretch, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    float k = 1.0f - 1.0f / (std::fabs(overStretch) * 0.55f / viewSize + 1.0f);
    return k * viewSize * (overStretch < 0 ? -1.0f : 1.0f);
}

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport.get()) return v;
    return &RectTransform::of(gameObject());
}

void ScrollRect::layoutContent() const {
    if (RectTransform* c = content.get()) LayoutPass::run(c->transform());
}

void ScrollRect::updateBounds() const {
    RectTransform* view = viewRect();
    Rect v = view->rect();
    _view = {{v.x, v.y}, {v.xMax(), v.yMax()}};
    RectTransform* c = content.get();
    // Without content the two boxes are equal, so no offset arises and nothing counts as hidden.
    if (!c) {
        _content = _view;
        return;
    }
    Vec2 corners[4];
    // Going through the screen and back into the view's units takes in any scale or rotation
    // between the two, and the loop then boxes the result.
    c->worldCorners(corners);
    Vec2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vec2 hi{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    for (Vec2 corner : corners) {
        Vec2 p = view->screenToLocal(corner);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    // Content smaller than the view counts as filling it, pinned by its pivot.
    Vec2 size = hi - lo;
    Vec2 centre = (lo + hi) * 0.5f;
    Vec2 pivot = c->pivot();
    Vec2 viewSize = _view.size();
    for (int a = 0; a < 2; ++a) {
        float excess = axisOf(viewSize, a) - axisOf(size, a);
        if (excess > 0.0f) {
            // A content 100 tall with pivot.y 1 in a view of 400 has an excess of 300. Its centre
            // drops by 150 and its size becomes 400, so the top edge stays put and the extra room
            // lies below.
            axisRef(centre, a) -= excess * (axisOf(pivot, a) - 0.5f);
            axisRef(size, a) = axisOf(viewSize, a);
        }
    }
    _content = {centre - size * 0.5f, centre + size * 0.5f};
}

ScrollRect::Bounds ScrollRect::viewBounds() const {
    updateBounds();
    return _view;
}

ScrollRect::Bounds ScrollRect::contentBounds() const {
    updateBounds();
    return _content;
}

// Returns the correction needed if the content were moved by delta from the cached bounds. Content
// from 20 to 620 in a view from 0 to 400 leaves a gap on the left and gives -20. Since
// updateBounds makes the content at least as large as the view, at most one edge per axis can show
// a gap, beyond rounding. An axis that does not scroll gives zero.
Vec2 ScrollRect::calculateOffset(Vec2 delta) const {
    Vec2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    Vec2 lo = _content.min + delta;
    Vec2 hi = _content.max + delta;
    if (horizontal) {
        float fromLeft = _view.min.x - lo.x;
        float fromRight = _view.max.x - hi.x;
        if (fromLeft < -kSlack)
            offset.x = fromLeft;
        else if (fromRight > kSlack)
            offset.x = fromRight;
    }
    if (vertical) {
        float fromTop = _view.max.y - hi.y;
        float fromBottom = _view.min.y - lo.y;
        if (fromTop > kSlack)
            offset.y = fromTop;
        else if (fromBottom < -kSlack)
            offset.y = fromBottom;
    }
    return offset;
}

void ScrollRect::setContentAnchoredPosition(Vec2 position) {
    RectTransform* c = content.get();
    if (!c) return;
    Vec2 now = c->anchoredPosition();
    // An axis that does not scroll keeps its present position, whatever the caller computed for
    // it.
    if (!horizontal) position.x = now.x;
    if (!vertical) position.y = now.y;
    if (position == now) return;
    c->setAnchoredPosition(position);
    // Later steps in the same frame compute offsets from the cache, so it has to follow the move.
    updateBounds();
}

float ScrollRect::normalizedOn(int axis) const {
    updateBounds();
    float contentSize = axisOf(_content.size(), axis);
    float viewSize = axisOf(_view.size(), axis);
    float viewMin = axisOf(_view.min, axis);
    float contentMin = axisOf(_content.min, axis);
    // With nothing hidden the division would have no meaning, so the answer is one end or the
    // other.
    if (contentSize - viewSize <= 1e-4f) return viewMin > contentMin ? 1.0f : 0.0f;
    // 0 is the left or bottom end and 1 the right or top. With 1000 of content, a view of 400
    // starting at 0 and the content starting at -150, this is 150 / 600 = 0.25.
    return (viewMin - contentMin) / (contentSize - viewSize);
}

Vec2 ScrollRect::normalizedPosition() const { return {normalizedOn(0), normalizedOn(1)}; }

void ScrollRect::setNormalizedPosition(Vec2 position) {
    setNormalizedOn(0, position.x);
    setNormalizedOn(1, position.y);
}

void ScrollRect::setNormalizedOn(int axis, float value) {
    RectTransform* c = content.get();
    if (!c) return;
    // Cells added since the last frame change the content's size, so it is laid out before the
    // hidden length is measured.
    layoutContent();
    updateBounds();
    float hidden = axisOf(_content.size(), axis) - axisOf(_view.size(), axis);
    // The inverse of normalizedOn: 0.25 of 600 hidden puts the content's start 150 before the
    // view's. The value is not clamped, so one outside 0 to 1 leads past an edge.
    float wantedMin = axisOf(_view.min, axis) - value * hidden;
    Vec2 position = c->anchoredPosition();
    float target = axisOf(position, axis) + wantedMin - axisOf(_content.min, axis);
    if (std::fabs(axisOf(position, axis) - target) <= 0.01f) return;
    axisRef(position, axis) = target;
    c->setAnchoredPosition(position);
    // Coasting left over on this axis would carry the content away from the place just set.
    axisRef(_velocity, axis) = 0.0f;
    updateBounds();
}

// A press stops coasting, but content past an edge still springs back in lateUpdate until a drag
// begins.
void ScrollRect::onInitializePotentialDrag(PointerEventData&) { _velocity = {}; }

void ScrollRect::onBeginDrag(PointerEventData& event) {
    if (!content) return;
    updateBounds();
    // The pointer is kept in the view's units, which do not move with the content. Each drag event
    // is measured from this start, so errors do not add up from one event to the next.
    _pointerStartLocal = viewRect()->screenToLocal(event.position);
    _contentStartPosition = content->anchoredPosition();
    _dragging = true;
}

void ScrollRect::onDrag(PointerEventData& event) {
    RectTransform* c = content.get();
    if (!_dragging || !c) return;
    Vec2 local = viewRect()->screenToLocal(event.position);
    updateBounds();
    Vec2 position = _contentStartPosition + (local - _pointerStartLocal);
    // Past an edge the content follows the finger less and less.
    Vec2 offset = calculateOffset(position - c->anchoredPosition());
    // This puts the content exactly at the edge; the elastic case then lets it out again by the
    // damped distance. A finger 100 past the edge of a 400 view leaves the content about 48 past
    // it.
    position += offset;
    if (movementType == MovementType::Elastic) {
        if (offset.x != 0.0f) position.x -= rubberDelta(offset.x, _view.size().x);
        if (offset.y != 0.0f) position.y -= rubberDelta(offset.y, _view.size().y);
    }
    setContentAnchoredPosition(position);
}

void ScrollRect::onEndDrag(PointerEventData&) { _dragging = false; }

void ScrollRect::onScroll(PointerEventData& event) {
    RectTransform* c = content.get();
    if (!c) return;
    updateBounds();
    // A wheel turned away from the user shows what is above.
    Vec2 delta{event.scrollDelta.x, -event.scrollDelta.y};
    // With one scrolling axis, the stronger wheel direction drives it, so a sideways wheel also
    // moves a vertical list.
    if (vertical && !horizontal) {
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0.0f;
    }
    if (horizontal && !vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0.0f;
    }
    // Until the end of the next lateUpdate this makes the spring three times slower, so it pulls
    // less against a turning wheel.
    _scrolling = true;
    Vec2 position = c->anchoredPosition() + delta * scrollSensitivity;
    if (movementType == MovementType::Clamped) position += calculateOffset(position - c->anchoredPosition());
    setContentAnchoredPosition(position);
}

void ScrollRect::lateUpdate(float dt) {
    RectTransform* c = content.get();
    if (!c) return;
    layoutContent();
    updateBounds();
    Vec2 offset = calculateOffset({});
    // A held drag owns the position, so spring and coasting wait for its end. With a zero dt
    // nothing moves.
    if (dt > 0.0f && !_dragging && (offset != Vec2{} || _velocity != Vec2{})) {
        Vec2 position = c->anchoredPosition();
        for (int a = 0; a < 2; ++a) {
            float& speed = axisRef(_velocity, a);
            // The spring is chosen per axis, so one axis can return to its edge while the other
            // still coasts.
            if (movementType == MovementType::Elastic && axisOf(offset, a) != 0.0f) {
                float smoothTime = _scrolling ? elasticity * 3.0f : elasticity;
                float now = axisOf(position, a);
                axisRef(position, a) = smoothDamp(now, now + axisOf(offset, a), speed, smoothTime, dt);
                if (std::fabs(speed) < kStopSpeed) speed = 0.0f;
            } else if (inertia) {
                // Raising the rate to dt makes the slowdown independent of the frame rate: a rate
                // of 0.25 halves the speed in half a second, and two such steps leave a quarter.
                speed *= std::pow(decelerationRate, dt);
                if (std::fabs(speed) < kStopSpeed) speed = 0.0f;
                axisRef(position, a) += speed * dt;
            } else {
                speed = 0.0f;
            }
        }
        // Coasting may have run past an edge in this step, so the new position is corrected before
        // it is applied.
        if (movementType == MovementType::Clamped) position += calculateOffset(position - c->anchoredPosition());
        setContentAnchoredPosition(position);
    }
    if (dt > 0.0f && _dragging && inertia) {
        // The finger's speed, smoothed over a few frames, is what the
        // content keeps when it is let go.
        Vec2 dragSpeed = (c->anchoredPosition() - _prevPosition) / dt;
        // A dt of 0.02 takes over a fifth of the difference each frame. The sample needs the last
        // reported position, so it must come before the block below overwrites _prevPosition.
        _velocity += (dragSpeed - _velocity) * std::min(dt * 10.0f, 1.0f);
    }
    if (!_hasPrev || _view != _prevView || _content != _prevContent || c->anchoredPosition() != _prevPosition) {
        updateScrollbars(offset);
        onValueChanged.invoke(normalizedPosition());
        _prevView = _view;
        _prevContent = _content;
        _prevPosition = c->anchoredPosition();
        _hasPrev = true;
    }
    _scrolling = false;
}

void ScrollRect::updateScrollbars(Vec2 offset) {
    _writingScrollbars = true;
    for (int a = 0; a < 2; ++a) {
        Scrollbar* bar = _scrollbars[a].get();
        if (!bar) continue;
        float contentSize = axisOf(_content.size(), a);
        // The handle shrinks as content is pulled past an edge: a view of 400 over 1000 of content
        // gives 0.4, and 50 past the edge gives 0.35.
        float visible = axisOf(_view.size(), a) - std::fabs(axisOf(offset, a));
        bar->setSize(contentSize > 0.0f ? std::clamp(visible / contentSize, 0.0f, 1.0f) : 1.0f);
        bar->setValue(normalizedOn(a));
    }
    _writingScrollbars = false;
}

void ScrollRect::attachScrollbar(int axis, Scrollbar* scrollbar) {
    // The old listener has to go first, because its id is about to be overwritten.
    detachScrollbar(axis);
    _scrollbars[axis] = scrollbar;
    if (!scrollbar) return;
    // The listener holds a Ref and checks it at each call, so it does nothing once this component
    // is gone.
    _scrollbarListeners[axis] = scrollbar->onValueChanged.addListener([self = Ref<ScrollRect>(this), axis](float v) {
        if (ScrollRect* live = self.get()) live->onScrollbarMoved(axis, v);
    });
    _hasPrev = false; // show the new scrollbar the current place at the next frame
}

void ScrollRect::detachScrollbar(int axis) {
    if (Scrollbar* old = _scrollbars[axis].get()) old->onValueChanged.removeListener(_scrollbarListeners[axis]);
    _scrollbars[axis] = nullptr;
    _scrollbarListeners[axis] = 0;
}

void ScrollRect::onScrollbarMoved(int axis, float value) {
    // While updateScrollbars writes to the bars, their change notices must not move the content in
    // turn.
    if (_writingScrollbars || !isActiveAndEnabled()) return;
    setNormalizedOn(axis, value);
}

// Forces a report at the next lateUpdate, even if nothing has moved since the component was
// disabled.
void ScrollRect::onEnable() { _hasPrev = false; }

void ScrollRect::onDisable() {
    _velocity = {};
    // Drag events that still arrive are ignored until a new drag begins.
    _dragging = false;
}

void ScrollRect::onDestroy() {
    detachScrollbar(0);
    detachScrollbar(1);
}

} // namespace eng

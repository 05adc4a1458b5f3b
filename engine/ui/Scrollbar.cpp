/*
 * Turns a scroll value into the anchors of a handle, and a pointer position back into a value. The
 * setters store the number and rewrite the anchors. A press records where the handle was grabbed;
 * a press beside it, or a later drag, goes through followPointer to setValue, so listeners hear
 * it.
 */
#include "engine/ui/Scrollbar.h"

#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiAxis.h"

#include <algorithm>
#include <cmath>

namespace eng {

int Scrollbar::axis() const {
    return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
}

bool Scrollbar::reversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }

// _value keeps the raw number and snapping happens on reading: with 5 stops, 0.3 reads as
// round(0.3 * 4) / 4 = 0.25.
float Scrollbar::value() const {
    if (numberOfSteps > 1) {
        float steps = static_cast<float>(numberOfSteps - 1);
        return std::round(_value * steps) / steps;
    }
    return _value;
}

void Scrollbar::setValue(float v) { set(v, true); }

void Scrollbar::setValueWithoutNotify(float v) { set(v, false); }

void Scrollbar::set(float v, bool notify) {
    // Snapped values are compared, so a move that stays on the same stop notifies nobody.
    float before = value();
    _value = v;
    updateVisuals();
    if (notify && value() != before) onValueChanged.invoke(value());
}

void Scrollbar::setSize(float size) {
    _size = std::clamp(size, 0.0f, 1.0f);
    updateVisuals();
}

void Scrollbar::updateVisuals() const {
    RectTransform* handle = handleRect.get();
    if (!handle) return;
    int a = axis();
    // The handle travels only over the part of the bar it doesn't cover: value 0.25 and size 0.2
    // give movement 0.2, so anchors 0.2 to 0.4, or 0.6 to 0.8 when reversed.
    float movement = std::clamp(value(), 0.0f, 1.0f) * (1.0f - _size);
    Vec2 min{0, 0};
    Vec2 max{1, 1};
    if (reversed()) {
        axisRef(min, a) = 1.0f - movement - _size;
        axisRef(max, a) = 1.0f - movement;
    } else {
        axisRef(min, a) = movement;
        axisRef(max, a) = movement + _size;
    }
    handle->setAnchors(min, max);
}

void Scrollbar::onEnable() {
    Selectable::onEnable();
    updateVisuals();
}

void Scrollbar::onInitializePotentialDrag(PointerEventData& event) { event.useDragThreshold = false; }

void Scrollbar::onPointerDown(PointerEventData& event) {
    Selectable::onPointerDown(event);
    RectTransform* handle = handleRect.get();
    if (!isInteractable() || !handle) return;
    Vec2 inHandle = handle->screenToLocal(event.position);
    Rect box = handle->rect();
    if (box.contains(inHandle)) {
        // Keeping this offset stops the handle from jumping to the pointer when a drag starts.
        _grabOffset = inHandle - box.center();
    } else {
        _grabOffset = {};
        followPointer(event);
    }
}

void Scrollbar::onDrag(PointerEventData& event) {
    if (isInteractable()) followPointer(event);
}

void Scrollbar::followPointer(const PointerEventData& event) {
    RectTransform* handle = handleRect.get();
    RectTransform* area = handle ? handle->parentRect() : nullptr;
    if (!area) return;
    int a = axis();
    Rect bar = area->rect();
    Vec2 local = area->screenToLocal(event.position);
    // Where the handle's lower corner would go, measured from the bar's.
    Vec2 centre = local - _grabOffset - Vec2{bar.x, bar.y};
    // Without sizeDelta this is the length between the anchors, the part that value and size
    // control.
    Vec2 spanSize = handle->size() - handle->sizeDelta();
    float corner = axisOf(centre, a) - axisOf(spanSize, a) * 0.5f;
    float room = (a == 0 ? bar.width : bar.height) * (1.0f - _size);
    // A handle as long as the bar has nowhere to go, and room is the divisor below.
    if (room <= 0.0f) return;
    // On a 200-unit bar with size 0.2, room is 160; a centre at 100 puts the corner at 80, so v is
    // 0.5.
    float v = corner / room;
    setValue(std::clamp(reversed() ? 1.0f - v : v, 0.0f, 1.0f));
}

} // namespace eng

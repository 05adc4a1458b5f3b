#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "engine/ui/DragHandler.h"
#include "engine/ui/InitializePotentialDragHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

#include <cstdint>

namespace eng {

class RectTransform;

// A bar with a handle that slides along it. `value` (0..1) is where the
// handle is, `size` (0..1) how much of the bar it covers; a scroll view
// sets both (the handle shows the visible part of its content) and hears
// the value when the player drags the handle. The handle is a child of a
// "sliding area" element; its anchors are written from value and size,
// so give it zero sizeDelta to fill exactly that span.
//
// A press on the bar outside the handle moves the handle's centre to the
// pointer; dragging follows the pointer at once (no drag threshold).
// Values set in code are kept as given (a scroll view's elastic overshoot
// may go past 0 or 1); the handle never leaves the bar.
class Scrollbar : public Selectable, public InitializePotentialDragHandler, public DragHandler {
public:
    enum class Direction : uint8_t { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    // Above 1, value snaps to that many evenly spaced stops.
    int numberOfSteps = 0;
    UiEvent<float> onValueChanged;

    float value() const;
    void setValue(float value);
    void setValueWithoutNotify(float value);
    float size() const { return _size; }
    void setSize(float size);

    void onPointerDown(PointerEventData& event) override;
    void onInitializePotentialDrag(PointerEventData& event) override;
    void onDrag(PointerEventData& event) override;
    void onEnable() override;

    // Writes the handle's anchors (also done on every change).
    void updateVisuals() const;

private:
    int axis() const;
    bool reversed() const;
    void followPointer(const PointerEventData& event);
    void set(float value, bool notify);

    float _value = 0.0f;
    float _size = 0.2f;
    Vec2 _grabOffset; // pointer minus handle centre, in the bar's units
};

} // namespace eng

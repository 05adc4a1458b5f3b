#pragma once

namespace eng {

struct PointerEventData;

// Implemented by a draggable component: the pointer moved while it is being
// dragged. An object with this interface is what a press on it (or on a
// child without one) drags.
// The UI system sends it to the nearest object, from the pointer's target
// up through its parents, that has an active and enabled component with
// this interface, and there to every such component (in component order).
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void onDrag(PointerEventData& event) = 0;
};

} // namespace eng

#pragma once

namespace eng {

struct PointerEventData;

// Implemented by a draggable component that wants to know when a press
// starts on it, before the pointer has moved (a scroll view stops its
// coasting; a scrollbar clears useDragThreshold to follow at once).
// The UI system sends it to the nearest object, from the pointer's target
// up through its parents, that has an active and enabled component with
// this interface, and there to every such component (in component order).
class InitializePotentialDragHandler {
public:
    virtual ~InitializePotentialDragHandler() = default;
    virtual void onInitializePotentialDrag(PointerEventData& event) = 0;
};

} // namespace eng

#pragma once

namespace eng {

struct PointerEventData;

// Implemented by a component that wants the mouse wheel turned over its
// element (PointerEventData::scrollDelta, in wheel steps).
// The UI system sends it to the nearest object, from the pointer's target
// up through its parents, that has an active and enabled component with
// this interface, and there to every such component (in component order).
class ScrollHandler {
public:
    virtual ~ScrollHandler() = default;
    virtual void onScroll(PointerEventData& event) = 0;
};

} // namespace eng

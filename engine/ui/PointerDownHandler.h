#pragma once

namespace eng {

struct PointerEventData;

// Implemented by a component that wants to know when a press starts on
// its element.
// The UI system sends it to the nearest object, from the pointer's target
// up through its parents, that has an active and enabled component with
// this interface, and there to every such component (in component order).
class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void onPointerDown(PointerEventData& event) = 0;
};

} // namespace eng

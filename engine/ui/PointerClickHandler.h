#pragma once

namespace eng {

struct PointerEventData;

// Implemented by a component that wants to know when a press that started
// on its element also ends on it, without a drag in between.
// The UI system sends it to the nearest object, from the pointer's target
// up through its parents, that has an active and enabled component with
// this interface, and there to every such component (in component order).
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void onPointerClick(PointerEventData& event) = 0;
};

} // namespace eng

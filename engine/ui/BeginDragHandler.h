#pragma once

namespace eng {

struct PointerEventData;

// Implemented by a draggable component: the pointer, pressed on it, moved
// past the drag threshold. Sent to the press's drag target.
class BeginDragHandler {
public:
    virtual ~BeginDragHandler() = default;
    virtual void onBeginDrag(PointerEventData& event) = 0;
};

} // namespace eng

#pragma once

namespace eng {

struct PointerEventData;

// Implemented by a draggable component: the press that dragged it ended.
// Sent to the press's drag target.
class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    virtual void onEndDrag(PointerEventData& event) = 0;
};

} // namespace eng

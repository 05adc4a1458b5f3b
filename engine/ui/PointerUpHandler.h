#pragma once

namespace eng {

struct PointerEventData;

// Implemented by a component that had the pointer-down notice and wants
// to know when that press ends, wherever the pointer is then. A drag that
// takes the press over (a scroll view under a button) ends it early.
// Sent to the object that received the down notice.
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void onPointerUp(PointerEventData& event) = 0;
};

} // namespace eng

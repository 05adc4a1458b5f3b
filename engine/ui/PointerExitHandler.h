#pragma once

namespace eng {

struct PointerEventData;

// Implemented by a component that wants to know when the pointer leaves
// its element and all its children (a lifted finger leaves too).
// Enter and exit go to every object on the path from the old or new target
// up to (not including) the nearest parent they share, so a button hears
// about the pointer even when what the pointer is over is its label.
class PointerExitHandler {
public:
    virtual ~PointerExitHandler() = default;
    virtual void onPointerExit(PointerEventData& event) = 0;
};

} // namespace eng

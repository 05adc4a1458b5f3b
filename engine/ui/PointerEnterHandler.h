#pragma once

namespace eng {

struct PointerEventData;

// Implemented by a component that wants to know when the pointer moves
// onto its element or any child of it.
// Enter and exit go to every object on the path from the old or new target
// up to (not including) the nearest parent they share, so a button hears
// about the pointer even when what the pointer is over is its label.
class PointerEnterHandler {
public:
    virtual ~PointerEnterHandler() = default;
    virtual void onPointerEnter(PointerEventData& event) = 0;
};

} // namespace eng

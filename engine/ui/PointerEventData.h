#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"

namespace eng {

// What the UI knows about the one pointer while it routes an event to a
// handler. Positions are screen pixels, origin bottom-left, y up. The
// object fields name who receives what: `pointerEnter` is under the
// pointer, `pointerPress` got the down and will get the up, `pointerDrag`
// gets the drag notices once the pointer has moved past the threshold.
struct PointerEventData {
    Vec2 position;
    Vec2 delta;         // since the previous pointer event
    Vec2 pressPosition; // where the current press started
    Vec2 scrollDelta;   // wheel steps of a scroll event (y positive away from the user)

    Ref<GameObject> pointerEnter;
    Ref<GameObject> pointerPress;
    Ref<GameObject> rawPointerPress; // the raycast hit at the press, handler or not
    Ref<GameObject> pointerDrag;

    bool pressed = false;          // the pointer is held
    bool dragging = false;         // pointerDrag has had its begin-drag notice
    bool eligibleForClick = false; // the press may still end in a click
    // A handler of the potential-drag notice may clear this to start the
    // drag at the first move (a scrollbar handle does).
    bool useDragThreshold = true;
};

} // namespace eng

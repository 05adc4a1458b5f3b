#pragma once
#include <vector>

namespace cf {

// The in-run pop-ups that hold the run paused while they are shown. A screen
// that closes resumes the run only when no other holds it, so a level-up
// that opens over a treasure box (its delayed check) cannot set the run going
// under the box, and no screen leaves the run paused once all are closed.
class PausingScreens {
public:
    // Pauses the run (if one exists) and records `screen` as holding it.
    static void hold(const void* screen);
    // `screen` no longer holds the run; resumes it when nothing else does.
    static void release(const void* screen);
    static bool isHeld() { return !holders().empty(); }
    // The run is over: nothing holds it any more (no resume).
    static void clear() { holders().clear(); }

private:
    static std::vector<const void*>& holders();
};

} // namespace cf

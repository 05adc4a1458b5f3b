#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <functional>
#include <vector>

namespace cf {

// The in-run pop-ups that hold the run paused while they are shown. A screen
// that closes resumes the run only when no other holds it, so a level-up
// that opens over a treasure box (its delayed check) cannot set the run going
// under the box, and no screen leaves the run paused once all are closed.
class PausingScreens {
public:
    // Pauses the run (if one exists) and records `screen` as holding it.
    static void hold(const eng::Component* screen);
    // `screen` no longer holds the run; resumes it when nothing else does.
    static void release(const eng::Component* screen);
    static bool isHeld();
    // Another screen than `screen` holds the run.
    static bool heldByOther(const eng::Component* screen);
    // Runs `show` once no screen holds the run: at once when none does, else
    // when the last one lets go (instead of resuming). A level-up and a box
    // arriving in the same frame are shown one after the other, never one
    // under the other.
    static void whenFree(const eng::Component* screen, std::function<void()> show);
    // The run is over: nothing holds it any more (no resume).
    static void clear();

private:
    struct Waiting {
        eng::Ref<const eng::Component> screen;
        std::function<void()> show;
    };
    static std::vector<Waiting>& waiting();
    // Held weakly: a screen destroyed while open holds nothing.
    static std::vector<eng::Ref<const eng::Component>>& holders();
};

} // namespace cf

#pragma once

namespace eng {

// Keeps a window's frames to one rate when the buffer swap does not: no
// vsync, or a driver that accepts vsync and ignores it (a software
// renderer, Xvfb, a hidden window under some compositors). Frames are due
// on a fixed schedule one period apart and a frame that comes in early
// waits for its slot, so sleep rounding never adds up to drift; a frame
// late by more than a whole period starts the schedule again from itself,
// so a stall is not followed by a burst of short frames. While vsync is on
// and frames take a period of their own (the swap holds them to the
// display), the display paces and nothing waits.
// Arithmetic on the caller's clock (seconds) only: tested without a display.
class FramePacer {
public:
    // The period for a display refreshing at `displayHz` (0 when the
    // system does not say) and the game's own rate (`fallbackFps`, used
    // only then): the display's rate wins, since a 90 or 120 Hz phone
    // shows every frame and a 60 Hz pace on it would judder. 0: unpaced.
    static double periodFor(int displayHz, int fallbackFps);

    double period() const { return _period; }
    // A new period (the window moved to another display) applies from the
    // slot already due.
    void setPeriod(double seconds) { _period = seconds; }

    // The swap returned at `now`; the seconds to wait before the next
    // frame starts (0: start at once).
    double afterSwap(double now, bool vsync);

private:
    double _period = 0;
    double _due = -1;      // when the frame being presented may end, seconds; -1 before the first
    double _lastStart = 0; // when this frame started (the last one's end and wait)
    double _natural = 0;   // smoothed time frames take by themselves (work and swap, no wait), seconds
};

} // namespace eng

#include "engine/platform/FramePacer.h"

#include <algorithm>

namespace eng {
namespace {

// Frames that take this share of a period by themselves, with vsync on,
// are held by the display (a swap that only copies the picture, as under
// Xvfb, leaves them at the few milliseconds of their work); it allows a
// display 5 % off the rate it reports.
constexpr double kDisplayHeldShare = 0.95;
// Weight of the newest frame in the smoothed frame time: about ten frames,
// so one slow frame does not switch the pacing.
constexpr double kSmoothing = 0.1;

} // namespace

double FramePacer::periodFor(int displayHz, int fallbackFps) {
    const int hz = displayHz > 0 ? displayHz : fallbackFps;
    return hz > 0 ? 1.0 / hz : 0.0;
}

double FramePacer::afterSwap(double now, bool vsync) {
    if (_period <= 0) return 0;
    if (_due < 0) {
        // Trusted to hold until frames say otherwise: one quick frame is
        // enough to start pacing, while working up to trust takes ~30.
        _natural = _period;
        _due = now + _period;
        _lastStart = now;
        return 0;
    }
    // A sample counts for at most a period: one stall says nothing of vsync.
    _natural += kSmoothing * (std::min(now - _lastStart, _period) - _natural);
    double wait = 0;
    if ((vsync && _natural >= kDisplayHeldShare * _period) || now - _due > _period) {
        // The display paces, or a stall: the slots start again from here.
        _due = now + _period;
    } else {
        wait = std::max(0.0, _due - now);
        _due += _period;
    }
    _lastStart = now + wait;
    return wait;
}

} // namespace eng

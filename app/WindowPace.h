#pragma once
#include "FrameTimes.h"

#include <nlohmann/json.hpp>

namespace app {

// The pace of a run in a window, which runs on the clock: the real time
// between one frame's start and the next, and how many there were, so the
// autoplay summary can show whether the window keeps to the display's rate
// and the game's clock to real time. Headless runs have no pace.
class WindowPace {
public:
    // A frame starts at `now` (seconds on the platform's clock).
    void frameStarted(double now);

    // Under the summary's "timing": frameMsMedian, frameMsP99, frameMsMax
    // (real time between frame starts), framesPerSecond, wallSeconds (first
    // frame's start to the last one's) and gameSeconds (the scene's clock,
    // handed in), so that gameSeconds / wallSeconds reads how closely game
    // time followed real time.
    void addFigures(nlohmann::json& timing, double gameSeconds) const;

private:
    FrameTimes _intervals; // ms
    double _first = -1;
    double _last = -1;
};

} // namespace app

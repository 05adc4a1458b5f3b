/*
 * Gathers the real time between frame starts and adds pace figures to a summary.
 */
#include "WindowPace.h"

namespace app {

void WindowPace::frameStarted(double now) {
    // The first start has none before it: starts at 0, 0.02 and 0.04 s add two intervals of 20 ms.
    if (_first < 0)
        _first = now;
    else
        _intervals.add((now - _last) * 1000.0);
    _last = now;
}

void WindowPace::addFigures(nlohmann::json& timing, double gameSeconds) const {
    const FrameTimes::Figures f = _intervals.figures();
    const double wall = _first < 0 ? 0.0 : _last - _first;
    timing["frameMsMedian"] = f.median;
    timing["frameMsP99"] = f.p99;
    timing["frameMsMax"] = f.max;
    timing["framesPerSecond"] = wall > 0 ? static_cast<double>(_intervals.count()) / wall : 0.0;
    timing["wallSeconds"] = wall;
    timing["gameSeconds"] = gameSeconds;
}

} // namespace app

#pragma once
#include <cstddef>
#include <vector>

namespace app {

// The update cost of every frame of a run, in milliseconds, and the figures
// the autoplay summary reports from them. Reserved up front for a whole run
// (30 minutes at 60 frames a second), so recording never allocates mid-run.
class FrameTimes {
public:
    FrameTimes() { _ms.reserve(31 * 60 * 60); }

    void add(double ms) { _ms.push_back(ms); }
    size_t count() const { return _ms.size(); }

    struct Figures {
        double median = 0;
        double p99 = 0;
        double max = 0;
    };
    // Nearest-rank percentiles over the frames so far (all zero for none).
    Figures figures() const;

private:
    std::vector<double> _ms;
};

} // namespace app

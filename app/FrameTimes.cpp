#include "FrameTimes.h"

#include <algorithm>
#include <cmath>

namespace app {

FrameTimes::Figures FrameTimes::figures() const {
    Figures f;
    if (_ms.empty()) return f;
    std::vector<double> sorted = _ms;
    std::sort(sorted.begin(), sorted.end());
    // Nearest rank: the smallest value with at least p of the frames at or below it.
    auto rank = [&](double p) {
        size_t r = static_cast<size_t>(std::ceil(p * static_cast<double>(sorted.size())));
        return sorted[std::clamp<size_t>(r, 1, sorted.size()) - 1];
    };
    f.median = rank(0.5);
    f.p99 = rank(0.99);
    f.max = sorted.back();
    return f;
}

} // namespace app

#pragma once
// Counts the C++ heap allocations of the bench program (operator new), so a
// benchmark can report how many its loop makes per iteration; a per-frame
// path that a pool covers should show 0. Box2D allocates through malloc and
// is not counted (it keeps its own block pools).
#include <benchmark/benchmark.h>

#include <cstdint>

namespace bench_support {

uint64_t allocationCount();

// Reads the counter when made and, at report(), sets "allocs/iter".
class AllocationTally {
public:
    AllocationTally() : _start(allocationCount()) {}
    void report(benchmark::State& state) const {
        state.counters["allocs/iter"] =
            benchmark::Counter(static_cast<double>(allocationCount() - _start), benchmark::Counter::kAvgIterations);
    }

private:
    uint64_t _start;
};

} // namespace bench_support

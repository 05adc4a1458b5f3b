#pragma once
#include "engine/core/Vec2.h"

#include <cstddef>
#include <vector>

namespace app {

// The pilot's nearby monsters, field by field (a column per field), so
// that their hurts are worked out several at a time. Row i is one threat:
// where its body stands, its box centre from the hero's, the two boxes'
// half sizes added, a sweeper's fixed direction (sweeps 1) or a chaser
// (sweeps 0), its pace (world units a second) and the health its touch
// takes. World units throughout.
struct ThreatColumns {
    std::vector<float> atX, atY, offsetX, offsetY, reachX, reachY, sweepX, sweepY, sweeps, speed, weight;

    // Room for `threats` rows, filled up to a whole kRowBlock with
    // weightless threats standing far off (each adds exactly +0 to a sum
    // of positive hurts: the sums stay as they were), all zero but those.
    void reset(size_t threats);
    // Row `row`'s fields (a zero `sweep`: a chaser).
    void set(size_t row, eng::Vec2 at, eng::Vec2 offset, eng::Vec2 reach, eng::Vec2 sweep, float speed, float weight);
    size_t rows() const { return atX.size(); }
    // Rows come in blocks of this many (the widest kernel's lanes).
    static constexpr size_t kRowBlock = 16;
};

// Ways of working the hurts out: one threat at a time, four (SSE2), eight
// (AVX) or sixteen (AVX-512) at a time. Every kernel does the same operations in the same
// order on each threat, so every hurt comes out the same to the bit.
enum class HurtKernel { Plain, Sse2, Avx, Avx512 };

// The widest kernel this machine runs (AVX and AVX-512 checked at run time).
HurtKernel fastestHurtKernel();
// Whether this build and machine can run `kernel`.
bool canRun(HurtKernel kernel);

// hurts[i] = how much threat i's touch would hurt a hero standing at `h`
// after `t` seconds, weighed by its weight: 1 at touching, more the
// deeper, falling off over a few tenths of a unit (never to 0). A chaser
// walks straight at `h`, a sweeper keeps its line. `hurts` holds
// columns.rows() floats.
void weighedHurts(const ThreatColumns& columns, eng::Vec2 h, float t, float* hurts, HurtKernel kernel);

} // namespace app

/*
 * Turns columns of threats into hurts: for row i, how much its touch would hurt a hero standing at
 * a point after t seconds, times its weight. One calculation is written four times, scalar and 4,
 * 8 and 16 lanes wide, and weighedHurts sends a call to the chosen one. Callers size the columns
 * with reset, fill rows with set, then pass a kernel that canRun accepts. The wide loops have no
 * tail for leftover rows, so they depend on reset rounding the row count up to a multiple of 16. A
 * change to the arithmetic has to be made in all four kernels alike, or their results stop
 * matching bit for bit.
 */
#include "ThreatHurts.h"

#include <algorithm>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
// The AVX and AVX-512 kernels are built for those instruction sets alone
// and run only where the processor reports them. A fused multiply-add
// rounds once where the other kernels round twice: this file is built
// with -ffp-contract=off (CMakeLists.txt), as AVX-512 has FMA.
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#define CF_HURT_AVX 1
#include <immintrin.h>
#endif

namespace app {
namespace {

// The reference the wide kernels follow: move the threat, measure the gap between the boxes, turn
// the gap into a hurt. A chaser at (3, 0) with speed 1, the hero at the origin and t = 2 has reach
// 2 and d 3, so it ends at x = 3 - 3 * (2/3) = 1. With no offset and reaches of 0.4, gx is 0.6, gy
// is -0.4 and the gap 0.6, which gives g = 2 and a hurt of 1 / (1 + 4) = 0.2; a weight of 10 makes
// it 2.
void plainHurts(const ThreatColumns& c, eng::Vec2 h, float t, float* hurts) {
    for (size_t i = 0; i < c.rows(); ++i) {
        const float reach = c.speed[i] * t;
        float x = c.atX[i], y = c.atY[i];
        // A sweeper travels its whole reach and may pass the hero; a chaser's step is capped
        // below.
        if (c.sweeps[i] != 0.0f) {
            x = c.atX[i] + c.sweepX[i] * reach;
            y = c.atY[i] + c.sweepY[i] * reach;
        } else {
            const float toX = h.x - c.atX[i], toY = h.y - c.atY[i];
            const float d = std::sqrt(toX * toX + toY * toY);
            // Capped at the distance, so a fast chaser stops on the hero instead of overshooting.
            const float step = std::min(reach, d);
            // At distance 0 the division below would be 0/0 and spread NaN; x and y keep the start
            // position instead.
            if (d > 0) {
                // step / d is worked out first, as `along` is in the wide kernels. Multiplying by
                // step before dividing could round differently and break the match.
                x = c.atX[i] + toX * (step / d);
                y = c.atY[i] + toY * (step / d);
            }
        }
        // The gap between the two boxes, negative when they overlap.
        const float gx = std::fabs((x + c.offsetX[i]) - h.x) - c.reachX[i];
        const float gy = std::fabs((y + c.offsetY[i]) - h.y) - c.reachY[i];
        // Apart on both axes, the nearest points are corners: gaps of 0.3 and 0.4 give 0.5.
        // Otherwise the larger value counts, which is the separation on the one open axis or, when
        // both overlap, the shallower overlap: -0.2 and -0.5 give -0.2.
        const float gap = gx > 0 && gy > 0 ? std::sqrt(gx * gx + gy * gy) : std::max(gx, gy);
        float hurt;
        // Both branches give 1 at gap 0, so the curve has no jump there. A gap of -0.2 gives 1.6,
        // one of 0.3 gives 0.5.
        if (gap <= 0) {
            hurt = 1.0f - 3.0f * gap;
        } else {
            const float g = gap / 0.3f;
            hurt = 1.0f / (1.0f + g * g);
        }
        hurts[i] = c.weight[i] * hurt;
    }
}

#if defined(__SSE2__)
// Four at a time by the plain kernel's operations in its order: both sides
// of each test worked out and the one that applies kept. _mm_min_ps(d,
// reach) is std::min(reach, d) (d when d < reach), _mm_max_ps(gy, gx) is
// std::max(gx, gy) (gy when gx < gy).
void sse2Hurts(const ThreatColumns& c, eng::Vec2 h, float t, float* hurts) {
    const __m128 hx = _mm_set1_ps(h.x), hy = _mm_set1_ps(h.y), tt = _mm_set1_ps(t);
    const __m128 zero = _mm_setzero_ps(), one = _mm_set1_ps(1.0f), three = _mm_set1_ps(3.0f);
    // ANDing with `magnitude` clears a lane's sign bit, which is std::fabs.
    const __m128 tenths = _mm_set1_ps(0.3f), magnitude = _mm_castsi128_ps(_mm_set1_epi32(0x7fffffff));
    // Bitwise select: `when` must have the bits of a lane either all set or all clear, as the
    // comparisons return them. _mm_andnot_ps inverts its first operand.
    auto pick = [](__m128 when, __m128 yes, __m128 no) {
        return _mm_or_ps(_mm_and_ps(when, yes), _mm_andnot_ps(when, no));
    };
    // Rows past the last whole group of four would be left unwritten; the block size of 16 divides
    // by 4, so columns sized by reset have none.
    for (size_t i = 0; i + 4 <= c.rows(); i += 4) {
        // Unaligned loads, as a std::vector<float> does not promise 16-byte alignment.
        const __m128 atX = _mm_loadu_ps(&c.atX[i]), atY = _mm_loadu_ps(&c.atY[i]);
        const __m128 reach = _mm_mul_ps(_mm_loadu_ps(&c.speed[i]), tt);
        const __m128 toX = _mm_sub_ps(hx, atX), toY = _mm_sub_ps(hy, atY);
        const __m128 d = _mm_sqrt_ps(_mm_add_ps(_mm_mul_ps(toX, toX), _mm_mul_ps(toY, toY)));
        // Lanes with d = 0 divide by zero here and may hold NaN; `moving` is clear in them, so the
        // picks below discard the value.
        const __m128 along = _mm_div_ps(_mm_min_ps(d, reach), d);
        const __m128 moving = _mm_cmpgt_ps(d, zero);
        const __m128 chaseX = pick(moving, _mm_add_ps(atX, _mm_mul_ps(toX, along)), atX);
        const __m128 chaseY = pick(moving, _mm_add_ps(atY, _mm_mul_ps(toY, along)), atY);
        const __m128 sweeping = _mm_cmpneq_ps(_mm_loadu_ps(&c.sweeps[i]), zero);
        const __m128 x = pick(sweeping, _mm_add_ps(atX, _mm_mul_ps(_mm_loadu_ps(&c.sweepX[i]), reach)), chaseX);
        const __m128 y = pick(sweeping, _mm_add_ps(atY, _mm_mul_ps(_mm_loadu_ps(&c.sweepY[i]), reach)), chaseY);
        const __m128 gx = _mm_sub_ps(_mm_and_ps(_mm_sub_ps(_mm_add_ps(x, _mm_loadu_ps(&c.offsetX[i])), hx), magnitude),
                                     _mm_loadu_ps(&c.reachX[i]));
        const __m128 gy = _mm_sub_ps(_mm_and_ps(_mm_sub_ps(_mm_add_ps(y, _mm_loadu_ps(&c.offsetY[i])), hy), magnitude),
                                     _mm_loadu_ps(&c.reachY[i]));
        // Worked out for overlapping lanes too, where it means nothing; the squares keep the root
        // valid and the next line drops it.
        const __m128 corner = _mm_sqrt_ps(_mm_add_ps(_mm_mul_ps(gx, gx), _mm_mul_ps(gy, gy)));
        const __m128 gap = pick(_mm_and_ps(_mm_cmpgt_ps(gx, zero), _mm_cmpgt_ps(gy, zero)), corner, _mm_max_ps(gy, gx));
        const __m128 g = _mm_div_ps(gap, tenths);
        const __m128 deep = _mm_sub_ps(one, _mm_mul_ps(three, gap));
        const __m128 near = _mm_div_ps(one, _mm_add_ps(one, _mm_mul_ps(g, g)));
        _mm_storeu_ps(&hurts[i], _mm_mul_ps(_mm_loadu_ps(&c.weight[i]), pick(_mm_cmple_ps(gap, zero), deep, near)));
    }
}
#endif

#if defined(CF_HURT_AVX)
// Each lane of `no` where `when` is clear, of `yes` where it is set (a
// comparison's mask: every bit of a lane set or clear). By masks, as the
// SSE2 kernel picks: GCC turns a blend of a comparison into a branch per
// lane.
__attribute__((target("avx"))) inline __m256 pick(__m256 when, __m256 yes, __m256 no) {
    // `pick` carries the same target attribute as avxHurts, so that it can use 256-bit registers
    // and be inlined there.
    return _mm256_or_ps(_mm256_and_ps(when, yes), _mm256_andnot_ps(when, no));
}

// The SSE2 kernel eight at a time, each operation its 256-bit twin (the
// comparisons by the predicates of _mm_cmpgt_ps, _mm_cmpneq_ps and
// _mm_cmple_ps).
__attribute__((target("avx"))) void avxHurts(const ThreatColumns& c, eng::Vec2 h, float t, float* hurts) {
    const __m256 hx = _mm256_set1_ps(h.x), hy = _mm256_set1_ps(h.y), tt = _mm256_set1_ps(t);
    const __m256 zero = _mm256_setzero_ps(), one = _mm256_set1_ps(1.0f), three = _mm256_set1_ps(3.0f);
    const __m256 tenths = _mm256_set1_ps(0.3f), magnitude = _mm256_castsi256_ps(_mm256_set1_epi32(0x7fffffff));
    // A block of 16 rows takes two passes.
    for (size_t i = 0; i + 8 <= c.rows(); i += 8) {
        const __m256 atX = _mm256_loadu_ps(&c.atX[i]), atY = _mm256_loadu_ps(&c.atY[i]);
        const __m256 reach = _mm256_mul_ps(_mm256_loadu_ps(&c.speed[i]), tt);
        const __m256 toX = _mm256_sub_ps(hx, atX), toY = _mm256_sub_ps(hy, atY);
        const __m256 d = _mm256_sqrt_ps(_mm256_add_ps(_mm256_mul_ps(toX, toX), _mm256_mul_ps(toY, toY)));
        const __m256 along = _mm256_div_ps(_mm256_min_ps(d, reach), d);
        // An ordered comparison, false on NaN like the scalar `>`; the NEQ_UQ below is unordered,
        // true on NaN like the scalar `!=`.
        const __m256 moving = _mm256_cmp_ps(d, zero, _CMP_GT_OS);
        const __m256 chaseX = pick(moving, _mm256_add_ps(atX, _mm256_mul_ps(toX, along)), atX);
        const __m256 chaseY = pick(moving, _mm256_add_ps(atY, _mm256_mul_ps(toY, along)), atY);
        const __m256 sweeping = _mm256_cmp_ps(_mm256_loadu_ps(&c.sweeps[i]), zero, _CMP_NEQ_UQ);
        const __m256 x =
            pick(sweeping, _mm256_add_ps(atX, _mm256_mul_ps(_mm256_loadu_ps(&c.sweepX[i]), reach)), chaseX);
        const __m256 y =
            pick(sweeping, _mm256_add_ps(atY, _mm256_mul_ps(_mm256_loadu_ps(&c.sweepY[i]), reach)), chaseY);
        const __m256 gx =
            _mm256_sub_ps(_mm256_and_ps(_mm256_sub_ps(_mm256_add_ps(x, _mm256_loadu_ps(&c.offsetX[i])), hx), magnitude),
                          _mm256_loadu_ps(&c.reachX[i]));
        const __m256 gy =
            _mm256_sub_ps(_mm256_and_ps(_mm256_sub_ps(_mm256_add_ps(y, _mm256_loadu_ps(&c.offsetY[i])), hy), magnitude),
                          _mm256_loadu_ps(&c.reachY[i]));
        const __m256 corner = _mm256_sqrt_ps(_mm256_add_ps(_mm256_mul_ps(gx, gx), _mm256_mul_ps(gy, gy)));
        const __m256 outside = _mm256_and_ps(_mm256_cmp_ps(gx, zero, _CMP_GT_OS), _mm256_cmp_ps(gy, zero, _CMP_GT_OS));
        const __m256 gap = pick(outside, corner, _mm256_max_ps(gy, gx));
        const __m256 g = _mm256_div_ps(gap, tenths);
        const __m256 deep = _mm256_sub_ps(one, _mm256_mul_ps(three, gap));
        const __m256 near = _mm256_div_ps(one, _mm256_add_ps(one, _mm256_mul_ps(g, g)));
        _mm256_storeu_ps(&hurts[i], _mm256_mul_ps(_mm256_loadu_ps(&c.weight[i]),
                                                  pick(_mm256_cmp_ps(gap, zero, _CMP_LE_OS), deep, near)));
    }
}

// GCC 12 takes the "undefined" lanes its own AVX-512 square root, minimum
// and maximum start from (lanes they then overwrite) for uninitialised.
#if !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
// The SSE2 kernel sixteen at a time, each operation its 512-bit twin; the
// comparisons give masks, and a lane is picked by its mask bit.
__attribute__((target("avx512f"))) void avx512Hurts(const ThreatColumns& c, eng::Vec2 h, float t, float* hurts) {
    const __m512 hx = _mm512_set1_ps(h.x), hy = _mm512_set1_ps(h.y), tt = _mm512_set1_ps(t);
    const __m512 zero = _mm512_setzero_ps(), one = _mm512_set1_ps(1.0f), three = _mm512_set1_ps(3.0f);
    // No `magnitude` here: the 512-bit AND on floats belongs to AVX-512DQ, while this function is
    // built for, and canRun tests, the foundation set alone.
    const __m512 tenths = _mm512_set1_ps(0.3f);
    for (size_t i = 0; i + 16 <= c.rows(); i += 16) {
        const __m512 atX = _mm512_loadu_ps(&c.atX[i]), atY = _mm512_loadu_ps(&c.atY[i]);
        const __m512 reach = _mm512_mul_ps(_mm512_loadu_ps(&c.speed[i]), tt);
        const __m512 toX = _mm512_sub_ps(hx, atX), toY = _mm512_sub_ps(hy, atY);
        const __m512 d = _mm512_sqrt_ps(_mm512_add_ps(_mm512_mul_ps(toX, toX), _mm512_mul_ps(toY, toY)));
        const __m512 along = _mm512_div_ps(_mm512_min_ps(d, reach), d);
        const __mmask16 moving = _mm512_cmp_ps_mask(d, zero, _CMP_GT_OS);
        // Mind the operand order: _mm512_mask_blend_ps takes its last argument where the bit is
        // set, the reverse of pick(when, yes, no).
        const __m512 chaseX = _mm512_mask_blend_ps(moving, atX, _mm512_add_ps(atX, _mm512_mul_ps(toX, along)));
        const __m512 chaseY = _mm512_mask_blend_ps(moving, atY, _mm512_add_ps(atY, _mm512_mul_ps(toY, along)));
        const __mmask16 sweeping = _mm512_cmp_ps_mask(_mm512_loadu_ps(&c.sweeps[i]), zero, _CMP_NEQ_UQ);
        const __m512 x = _mm512_mask_blend_ps(sweeping, chaseX,
                                              _mm512_add_ps(atX, _mm512_mul_ps(_mm512_loadu_ps(&c.sweepX[i]), reach)));
        const __m512 y = _mm512_mask_blend_ps(sweeping, chaseY,
                                              _mm512_add_ps(atY, _mm512_mul_ps(_mm512_loadu_ps(&c.sweepY[i]), reach)));
        // _mm512_abs_ps clears the sign bit, as the SSE2 kernel's mask does.
        const __m512 gx =
            _mm512_sub_ps(_mm512_abs_ps(_mm512_sub_ps(_mm512_add_ps(x, _mm512_loadu_ps(&c.offsetX[i])), hx)),
                          _mm512_loadu_ps(&c.reachX[i]));
        const __m512 gy =
            _mm512_sub_ps(_mm512_abs_ps(_mm512_sub_ps(_mm512_add_ps(y, _mm512_loadu_ps(&c.offsetY[i])), hy)),
                          _mm512_loadu_ps(&c.reachY[i]));
        const __m512 corner = _mm512_sqrt_ps(_mm512_add_ps(_mm512_mul_ps(gx, gx), _mm512_mul_ps(gy, gy)));
        const __mmask16 outside = _mm512_cmp_ps_mask(gx, zero, _CMP_GT_OS) & _mm512_cmp_ps_mask(gy, zero, _CMP_GT_OS);
        // `corner` stands last because it applies where `outside` is set.
        const __m512 gap = _mm512_mask_blend_ps(outside, _mm512_max_ps(gy, gx), corner);
        const __m512 g = _mm512_div_ps(gap, tenths);
        const __m512 deep = _mm512_sub_ps(one, _mm512_mul_ps(three, gap));
        const __m512 near = _mm512_div_ps(one, _mm512_add_ps(one, _mm512_mul_ps(g, g)));
        _mm512_storeu_ps(&hurts[i],
                         _mm512_mul_ps(_mm512_loadu_ps(&c.weight[i]),
                                       _mm512_mask_blend_ps(_mm512_cmp_ps_mask(gap, zero, _CMP_LE_OS), near, deep)));
    }
}
#if !defined(__clang__)
#pragma GCC diagnostic pop
#endif
#endif

} // namespace

// Rounds up to whole blocks: 0 threats give 0 rows, 16 give 16 and 17 give 32. assign overwrites
// old contents as well, so reset must come before the set calls of a new round.
void ThreatColumns::reset(size_t threats) {
    const size_t rows = (threats + kRowBlock - 1) / kRowBlock * kRowBlock;
    for (std::vector<float>* column :
         {&atX, &atY, &offsetX, &offsetY, &reachX, &reachY, &sweepX, &sweepY, &sweeps, &speed, &weight})
        column->assign(rows, 0.0f);
    // The padding rows keep speed and weight 0, so their hurt is small, finite and multiplied by
    // 0.
    for (size_t i = threats; i < rows; ++i) atX[i] = atY[i] = 1e6f; // far off, standing still
}

// `row` must be below the count given to reset: indexing is unchecked, and later rows are padding
// that has to stay weightless. `sweep` is used as it comes, not normalised, so its length scales
// the pace: (0, 1) at speed 2 moves 1 unit in half a second, (0, 2) would move 2.
void ThreatColumns::set(size_t row, eng::Vec2 at, eng::Vec2 offset, eng::Vec2 reach, eng::Vec2 sweep, float speed,
                        float weight) {
    atX[row] = at.x;
    atY[row] = at.y;
    offsetX[row] = offset.x;
    offsetY[row] = offset.y;
    reachX[row] = reach.x;
    reachY[row] = reach.y;
    sweepX[row] = sweep.x;
    sweepY[row] = sweep.y;
    // The flag is stored as a float so that the kernels can load it like the other columns and
    // compare lanes with zero.
    sweeps[row] = sweep != eng::Vec2{} ? 1.0f : 0.0f;
    // `this->` is needed here and below, where the parameters hide the columns of the same name.
    this->speed[row] = speed;
    this->weight[row] = weight;
}

// Two conditions meet here: the preprocessor says whether the kernel was built, and the processor
// is asked at run time where the build does not already settle it.
bool canRun(HurtKernel kernel) {
    switch (kernel) {
    case HurtKernel::Plain:
        return true;
    case HurtKernel::Sse2:
#if defined(__SSE2__)
        // No run-time test: __SSE2__ means the compiler may already use SSE2 anywhere in this
        // build.
        return true;
#else
        return false;
#endif
    case HurtKernel::Avx:
#if defined(CF_HURT_AVX)
        // Also true only where the system saves the 256-bit registers.
        return __builtin_cpu_supports("avx");
#else
        return false;
#endif
    case HurtKernel::Avx512:
#if defined(CF_HURT_AVX)
        return __builtin_cpu_supports("avx512f");
#else
        return false;
#endif
    }
    // Reached only with a value outside the enumerators; it counts as not runnable.
    return false;
}

HurtKernel fastestHurtKernel() {
    // Tried from widest to narrowest, since a processor with AVX-512 passes the later tests too.
    // The static is set on the first call, and later calls just return it.
    static const HurtKernel fastest = canRun(HurtKernel::Avx512) ? HurtKernel::Avx512
                                      : canRun(HurtKernel::Avx)  ? HurtKernel::Avx
                                      : canRun(HurtKernel::Sse2) ? HurtKernel::Sse2
                                                                 : HurtKernel::Plain;
    return fastest;
}

// `kernel` is not checked against the processor: running AVX code where it is unsupported stops
// the program with an illegal instruction, so ask canRun first. A kernel that was not built breaks
// out of the switch and falls back to plainHurts, with the same results. `hurts` is written for
// the padding rows too, so size it by rows(), not by the number of threats.
void weighedHurts(const ThreatColumns& columns, eng::Vec2 h, float t, float* hurts, HurtKernel kernel) {
    switch (kernel) {
    case HurtKernel::Avx512:
#if defined(CF_HURT_AVX)
        avx512Hurts(columns, h, t, hurts);
        return;
#else
        break;
#endif
    case HurtKernel::Avx:
#if defined(CF_HURT_AVX)
        avxHurts(columns, h, t, hurts);
        return;
#else
        break;
#endif
    case HurtKernel::Sse2:
#if defined(__SSE2__)
        sse2Hurts(columns, h, t, hurts);
        return;
#else
        break;
#endif
    case HurtKernel::Plain:
        break;
    }
    plainHurts(columns, h, t, hurts);
}

} // namespace app

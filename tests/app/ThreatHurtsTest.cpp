#include "ThreatHurts.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>
#include <vector>

namespace {

using app::HurtKernel;
using app::ThreatColumns;

constexpr HurtKernel kKernels[] = {HurtKernel::Plain, HurtKernel::Sse2, HurtKernel::Avx, HurtKernel::Avx512};

const char* nameOf(HurtKernel k) {
    switch (k) {
    case HurtKernel::Plain:
        return "plain";
    case HurtKernel::Sse2:
        return "sse2";
    case HurtKernel::Avx:
        return "avx";
    case HurtKernel::Avx512:
        return "avx512";
    }
    return "?";
}

struct Row {
    eng::Vec2 at, offset, reach, sweep;
    float speed, weight;
};

ThreatColumns columnsOf(const std::vector<Row>& rows) {
    ThreatColumns c;
    c.reset(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row& r = rows[i];
        c.set(i, r.at, r.offset, r.reach, r.sweep, r.speed, r.weight);
    }
    return c;
}

std::vector<float> hurtsOf(const ThreatColumns& c, eng::Vec2 h, float t, HurtKernel k) {
    std::vector<float> hurts(c.rows(), -1.0f);
    app::weighedHurts(c, h, t, hurts.data(), k);
    return hurts;
}

// Each threat's weighed hurt for a hero at the origin after one second,
// boxes 0.5 from centre to edge along both axes added: how near it would
// come, and how much that hurts, by every kernel the machine runs.
TEST(ThreatHurts, WeighsHowNearEachThreatWouldCome) {
    const eng::Vec2 reach{0.5f, 0.5f};
    struct Case {
        const char* why;
        Row row;
        float hurt;
    };
    const Case cases[] = {
        {"touching: the weight", {{0.5f, 0}, {}, reach, {}, 0, 2}, 2.0f},
        {"overlapping by 0.1: more", {{0.4f, 0}, {}, reach, {}, 0, 2}, 2.0f * 1.3f},
        {"0.3 apart: half", {{0.8f, 0}, {}, reach, {}, 0, 2}, 1.0f},
        {"apart across a corner: by the corners' distance", {{0.8f, 0.9f}, {}, reach, {}, 0, 1}, 9.0f / 34.0f},
        {"its box beside its body counts", {{0.3f, 0}, {0.5f, 0}, reach, {}, 0, 1}, 0.5f},
        {"a chaser walks its pace at the hero", {{3, 0}, {}, reach, {}, 2, 1}, 9.0f / 34.0f},
        {"a quick chaser stops on the hero", {{1, 0}, {}, reach, {}, 5, 1}, 2.5f},
        {"a chaser already on the hero stays", {{0, 0}, {}, reach, {}, 1, 1}, 2.5f},
        {"a sweeper keeps its line past the hero", {{-3, 0}, {}, reach, {1, 0}, 1, 1}, 1.0f / 26.0f},
        {"a sweeper walking away hurts less", {{0.5f, 0}, {}, reach, {1, 0}, 1, 1}, 9.0f / 109.0f},
        {"a harmless one hurts by its small weight", {{0.5f, 0}, {}, reach, {}, 0, 0.03f}, 0.03f},
    };
    for (HurtKernel k : kKernels) {
        if (!app::canRun(k)) continue;
        for (const Case& c : cases) {
            const ThreatColumns columns = columnsOf({c.row});
            const std::vector<float> hurts = hurtsOf(columns, {0, 0}, 1.0f, k);
            EXPECT_FLOAT_EQ(hurts[0], c.hurt) << nameOf(k) << ": " << c.why;
            // The rows that fill up the block add exactly +0 to a sum.
            for (size_t i = 1; i < hurts.size(); ++i)
                EXPECT_EQ(std::bit_cast<uint32_t>(hurts[i]), 0u) << nameOf(k) << ": " << c.why << ", row " << i;
        }
    }
}

// The pilot's summaries stay the same on every machine only while every
// kernel gives the plain one's hurts to the bit: a crowd of chasers and
// sweepers of every size, on, beside and far from the hero's points.
TEST(ThreatHurts, EveryKernelGivesThePlainHurtsToTheBit) {
    std::mt19937 random(5);
    std::uniform_real_distribution<float> place(-6.5f, 6.5f), size(0.1f, 1.2f), unit(-1.0f, 1.0f);
    std::vector<Row> rows;
    for (int i = 0; i < 61; ++i) { // not a whole block: the filling rows too
        Row r{{place(random), place(random)},
              {0.1f * unit(random), 0.2f * unit(random)},
              {size(random), size(random)},
              {},
              2.0f + unit(random),
              i % 5 == 0 ? 0.03f : 1.0f + 10.0f * (unit(random) + 1.0f)};
        if (i % 3 == 0) r.sweep = eng::Vec2{unit(random), unit(random)}.normalized();
        if (i % 7 == 0) r.at = {0.25f, -0.5f}; // on a hero point below
        rows.push_back(r);
    }
    const ThreatColumns columns = columnsOf(rows);
    const eng::Vec2 heroes[] = {{0, 0}, {0.25f, -0.5f}, {3.1f, 2.7f}, {-40, 12}};
    for (HurtKernel k : kKernels) {
        if (!app::canRun(k) || k == HurtKernel::Plain) continue;
        for (eng::Vec2 h : heroes)
            for (float t : {0.0f, 0.2f, 0.45f, 0.8f, 1.2f}) {
                const std::vector<float> plain = hurtsOf(columns, h, t, HurtKernel::Plain);
                const std::vector<float> fast = hurtsOf(columns, h, t, k);
                for (size_t i = 0; i < plain.size(); ++i)
                    ASSERT_EQ(std::bit_cast<uint32_t>(fast[i]), std::bit_cast<uint32_t>(plain[i]))
                        << nameOf(k) << ", row " << i << ", hero (" << h.x << ", " << h.y << "), t " << t;
            }
    }
}

} // namespace

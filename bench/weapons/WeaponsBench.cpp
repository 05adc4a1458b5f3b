// The busiest weapon frame: the hero with six weapons at level 8 in the
// middle of the capped arena (121 monsters around it that do not die), the
// schedule off so the crowd stays the same. Each iteration is one 1/60 s
// frame: update, routines and delayed calls, and the frame's fixed steps
// (physics, triggers, hits), without drawing. The goal is under 0.5 ms.

#include "actors/Monster.h"
#include "actors/Player.h"
#include "authored/AuthoredContent.h"
#include "bench/support/BenchRun.h"
#include "content/FireManagerType.h"
#include "content/MonsterId.h"
#include "core/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "run/PlayerInfo.h"
#include "weapons/FireManager.h"
#include "weapons/FireManagerControl.h"
#include "world/MonsterManager.h"
#include "world/MonsterWaveManager.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

namespace {

using bench_support::kFrame;

constexpr cf::FireManagerType kSix[] = {cf::FireManagerType::DamascusKnife, cf::FireManagerType::TeslaCoil,
                                        cf::FireManagerType::LightningRod,  cf::FireManagerType::AK47,
                                        cf::FireManagerType::Type70Bazooka, cf::FireManagerType::HandGrenade};

struct BusyArena : bench_support::BenchRun {
    explicit BusyArena(bool armed) : BenchRun("cf-bench-weapons", 11) {
        cf::PropertyManager& build = cf::Player::instance()->playerInfo().propertyManager();
        for (cf::FireManagerType type : kSix)
            while (armed && build.getFireManagerLevelByType(type) < 8) build.addFireManagerByType(type);
        // The capped crowd in rings around the hero, too tough to die.
        cf::MonsterManager& registry = *cf::MonsterManager::instance();
        for (int i = 0; i < 121; ++i) {
            float a = static_cast<float>(i) * 2.3999632f, r = 0.8f + 0.035f * static_cast<float>(i);
            addMonster(registry, static_cast<cf::MonsterId>(1 + i % 8), std::cos(a) * r, std::sin(a) * r);
        }
        scene.tick(kFrame);
        makeCrowdTough(registry);
        // Let every weapon reach its steady pattern (several cooldowns).
        for (int i = 0; i < 600; ++i) scene.tick(kFrame);
    }
};

// range(0): 1 with the six weapons, 0 with the hero's level-1 knife alone
// (the same crowd: the difference is what the weapons cost).
void BM_BusiestWeaponFrame(benchmark::State& state) {
    BusyArena arena(state.range(0) != 0);
    int64_t bullets = 0;
    // Single frames, microseconds: volleys and blasts land on some frames
    // only, so the slow tail matters as much as the mean. On a shared
    // machine the very slowest frame is mostly the scheduler; p99 is the figure.
    std::vector<double> frames;
    frames.reserve(1 << 16);
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        arena.scene.tick(kFrame);
        frames.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
        bullets = 0;
        for (const eng::Ref<cf::FireManager>& fm : cf::FireManagerControl::instance()->getFireManagerList())
            if (fm) bullets += fm->liveBullets();
    }
    std::sort(frames.begin(), frames.end());
    if (!frames.empty()) {
        state.counters["p99FrameUs"] = frames[frames.size() * 99 / 100];
        state.counters["worstFrameUs"] = frames.back();
    }
    state.counters["liveBullets"] = static_cast<double>(bullets);
    state.counters["monsters"] = static_cast<double>(cf::MonsterManager::instance()->getCurMonsterTotal());
}
BENCHMARK(BM_BusiestWeaponFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

} // namespace

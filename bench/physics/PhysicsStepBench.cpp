// Cost of the physics bridge in a crowded minute: one fixed step with 1,000
// monsters chasing the hero, a weapon firing 50 pooled bullets a second
// through them, walls around the map, and the trigger notices all of that produces; plus the
// queries the game makes every frame (a probe line per monster, overlap
// circles for area weapons), and gems collected (destroyed on contact).
#include "bench/core/AllocationCounter.h"
#include "bench/physics/ChaserCrowd.h"

#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

namespace {

using namespace chaser_bench;

// One Scene::tick of 0.02 s is exactly one fixed step: the components'
// fixedUpdate (the chase) plus the physics step and its notices.
void runSteps(benchmark::State& state, bool monstersTouchEachOther) {
    Crowd crowd(static_cast<int>(state.range(0)), 100, monstersTouchEachOther);
    eng::PhysicsWorld& physics = crowd.scene.system<eng::PhysicsWorld>();
    size_t touching = 0;
    bench_support::AllocationTally allocations;
    for (auto _ : state) {
        crowd.scene.tick(eng::Time::fixedDeltaTime);
        touching += physics.touchingCount();
    }
    allocations.report(state);
    double steps = static_cast<double>(state.iterations());
    state.counters["touching"] = static_cast<double>(touching) / steps;
    state.counters["enters/step"] = static_cast<double>(crowd.tally.enters) / steps;
    state.counters["exits/step"] = static_cast<double>(crowd.tally.exits) / steps;
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_FixedStepChasers(benchmark::State& state) { runSteps(state, false); }
BENCHMARK(BM_FixedStepChasers)->Arg(300)->Arg(1000)->Arg(5000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The worst case: monsters also notify each other (content that forgets to
// mask them out of their own layer).
void BM_FixedStepChasersTouchingEachOther(benchmark::State& state) { runSteps(state, true); }
BENCHMARK(BM_FixedStepChasersTouchingEachOther)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Each monster probes one unit ahead, towards the hero, for walls and other
// monsters, as a moving body looks where it goes; near the hero the crowd
// is dense and many probes hit (the counter says how many). A collider that
// contains the start is not reported, so a monster does not see itself.
void BM_ProbeLinesPerFrame(benchmark::State& state) {
    Crowd crowd(1000, 0, false);
    eng::PhysicsWorld& physics = crowd.scene.system<eng::PhysicsWorld>();
    eng::Vec2 hero = crowd.hero->transform().position().xy();
    std::vector<std::pair<eng::Vec2, eng::Vec2>> probes;
    for (eng::GameObject* root : crowd.scene.rootObjects())
        if (eng::Transform* pool = root->transform().find("monsters"))
            for (eng::Transform* monster : pool->children()) {
                eng::Vec2 from = monster->position().xy();
                probes.emplace_back(from, from + (hero - from).normalized());
            }
    const uint32_t mask = eng::LayerMask::of(kWall, kMonster);
    int64_t hits = 0;
    for (auto _ : state)
        for (const auto& [from, to] : probes) hits += physics.lineCast(from, to, mask) ? 1 : 0;
    state.counters["hit share"] =
        static_cast<double>(hits) / static_cast<double>(state.iterations() * static_cast<int64_t>(probes.size()));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(probes.size()));
}
BENCHMARK(BM_ProbeLinesPerFrame)->Unit(benchmark::kMicrosecond);

// An area weapon looking for the monsters within 2 units of the hero, where
// the hero is now.
void BM_OverlapCircleAroundHero(benchmark::State& state) {
    Crowd crowd(1000, 0, false);
    eng::PhysicsWorld& physics = crowd.scene.system<eng::PhysicsWorld>();
    eng::Vec2 hero = crowd.hero->transform().position().xy();
    std::vector<eng::Collider2D*> found;
    size_t total = 0;
    for (auto _ : state) total += physics.overlapCircle(hero, 2.0f, eng::LayerMask::of(kMonster), found);
    state.counters["found"] = static_cast<double>(total) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_OverlapCircleAroundHero)->Unit(benchmark::kMicrosecond);

// A gem destroys itself when the collector touches it, as collected gems do.
class Gem : public eng::Component {
public:
    void onTriggerEnter(eng::Collider2D&) override { scene().destroy(&gameObject()); }
};

// 20 gems dropped on the hero every fixed step and collected at the next:
// contact begin, the destroy with the exits it owes, among 300 chasers.
void BM_CollectGems(benchmark::State& state) {
    Crowd crowd(300, 0, false);
    eng::GameObject* collector =
        addBody(crowd.scene, "collector", nullptr, kHero, eng::LayerMask::of(kBullet), {1.5f, 1.5f});
    bench_support::AllocationTally allocations;
    for (auto _ : state) {
        for (int i = 0; i < 20; ++i) {
            eng::GameObject* gem =
                addBody(crowd.scene, "gem", nullptr, kBullet, eng::LayerMask::of(kHero), {0.2f, 0.2f});
            gem->transform().setPosition({0.03f * static_cast<float>(i), 0.0f, 0.0f}); // all inside the collector
            gem->addComponent<Gem>();
        }
        crowd.scene.tick(eng::Time::fixedDeltaTime);
    }
    allocations.report(state);
    state.counters["objects left"] = static_cast<double>(crowd.scene.objectCount());
    benchmark::DoNotOptimize(collector);
}
BENCHMARK(BM_CollectGems)->Unit(benchmark::kMicrosecond);

} // namespace

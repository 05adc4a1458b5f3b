// Cost of the object model's frame: a scene of N moving components, spawns
// and destroys beside a crowd, pools switched on and off, and the event bus
// delivering one event to many listeners.
#include "bench/core/AllocationCounter.h"
#include "core/EventManager.h"
#include "engine/core/Component.h"
#include "engine/core/EngineContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

#include <benchmark/benchmark.h>

namespace {

class Drifter : public eng::Component {
public:
    void update(float dt) override {
        eng::Vec3 p = transform().localPosition();
        transform().setLocalPosition({p.x + dt, p.y, p.z});
    }
};

void BM_SceneTick(benchmark::State& state) {
    eng::Scene scene;
    for (int i = 0; i < state.range(0); ++i) scene.createObject("drifter")->addComponent<Drifter>();
    scene.tick(1.0f / 60.0f);
    bench_support::AllocationTally allocations;
    for (auto _ : state) scene.tick(1.0f / 60.0f);
    allocations.report(state);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SceneTick)->Arg(1000)->Arg(5000);

// Stays in the scene and takes part in no frame hook: a crowd that only
// makes the scene's lists long, so that ticking it costs nothing and the
// spawning and destroying beside it are what is measured.
class Resident : public eng::Component {};

// Spawning and destroying batches of 50 each frame, as gems do, beside a
// crowd of range(0) objects that stay (monsters, bullets, walls).
void BM_SpawnAndDestroy(benchmark::State& state) {
    eng::Scene scene;
    for (int i = 0; i < state.range(0); ++i) scene.createObject("resident")->addComponent<Resident>();
    scene.tick(1.0f / 60.0f);
    for (auto _ : state) {
        for (int i = 0; i < 50; ++i) scene.destroy(scene.createObject("gem"));
        scene.tick(1.0f / 60.0f);
    }
}
BENCHMARK(BM_SpawnAndDestroy)->Arg(0)->Arg(5000);

// Only the destroy path: 50 objects with a child each, made and started
// outside the timed part, destroyed at once beside a crowd of range(0)
// objects (no frame is ticked inside the timing).
void BM_DestroyBatch(benchmark::State& state) {
    eng::Scene scene;
    for (int i = 0; i < state.range(0); ++i) scene.createObject("resident")->addComponent<Resident>();
    scene.tick(1.0f / 60.0f);
    std::vector<eng::GameObject*> batch;
    for (auto _ : state) {
        state.PauseTiming();
        batch.clear();
        for (int i = 0; i < 50; ++i) {
            eng::GameObject* gem = scene.createObject("gem");
            gem->addComponent<Drifter>();
            scene.createObject("glow", &gem->transform())->addComponent<Drifter>();
            batch.push_back(gem);
        }
        scene.tick(1.0f / 60.0f); // awake and start them
        uint64_t before = bench_support::allocationCount();
        state.ResumeTiming();
        for (eng::GameObject* gem : batch) scene.destroyImmediate(gem);
        state.PauseTiming();
        state.counters["destroy allocs/iter"] += static_cast<double>(bench_support::allocationCount() - before);
        state.ResumeTiming();
    }
    state.counters["destroy allocs/iter"] /= static_cast<double>(state.iterations());
}
BENCHMARK(BM_DestroyBatch)->Arg(0)->Arg(5000);

// Pools: 50 objects with three children each go back to the pool and 50
// come out every frame, among range(0) pooled objects.
void BM_PoolCycle(benchmark::State& state) {
    eng::Scene scene;
    std::vector<eng::GameObject*> pool;
    for (int i = 0; i < state.range(0); ++i) {
        eng::GameObject* monster = scene.createObject("monster");
        monster->addComponent<Drifter>();
        for (int part = 0; part < 3; ++part) scene.createObject("part", &monster->transform())->addComponent<Drifter>();
        monster->setActive(i % 2 == 0);
        pool.push_back(monster);
    }
    scene.tick(1.0f / 60.0f);
    size_t cursor = 0;
    bench_support::AllocationTally allocations;
    for (auto _ : state) {
        for (int i = 0; i < 50; ++i) {
            eng::GameObject* a = pool[cursor];
            eng::GameObject* b = pool[cursor + 1];
            a->setActive(!a->activeSelf());
            b->setActive(!b->activeSelf());
            cursor = (cursor + 2) % pool.size();
        }
        scene.tick(1.0f / 60.0f);
    }
    allocations.report(state);
}
BENCHMARK(BM_PoolCycle)->Arg(1000);

struct Sink {
    int total = 0;
    void on(const cf::Payload& p) { total += p.asInt(); }
};

void BM_RaiseEvent(benchmark::State& state) {
    eng::ScopedEngineContext fresh; // an empty bus
    std::vector<Sink> sinks(static_cast<size_t>(state.range(0)));
    for (Sink& s : sinks)
        cf::EventManager::instance().addListener(cf::GameEvent::GetExp, cf::Listener::of<&Sink::on>(&s));
    for (auto _ : state) cf::EventManager::instance().triggerEvent(cf::GameEvent::GetExp, 1);
    benchmark::DoNotOptimize(sinks.front().total);
}
BENCHMARK(BM_RaiseEvent)->Arg(1)->Arg(32);

} // namespace

// Cost of the object model's frame: a scene of N moving components, and the
// event bus delivering one event to many listeners.
#include "core/EventManager.h"
#include "engine/core/Component.h"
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
    for (auto _ : state) scene.tick(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SceneTick)->Arg(1000)->Arg(5000);

// Spawning and destroying pooled-size batches each frame, as gems do.
void BM_SpawnAndDestroy(benchmark::State& state) {
    eng::Scene scene;
    for (auto _ : state) {
        for (int i = 0; i < 50; ++i) scene.destroy(scene.createObject("gem"));
        scene.tick(1.0f / 60.0f);
    }
}
BENCHMARK(BM_SpawnAndDestroy);

struct Sink {
    int total = 0;
    void on(const cf::Payload& p) { total += p.asInt(); }
};

void BM_TriggerEvent(benchmark::State& state) {
    cf::EventManager::resetForTests();
    std::vector<Sink> sinks(static_cast<size_t>(state.range(0)));
    for (Sink& s : sinks) cf::EventManager::Instance().Register(cf::GameEvent::GetExp, cf::Listener::of<&Sink::on>(&s));
    for (auto _ : state) cf::EventManager::Instance().TriggerEvent(cf::GameEvent::GetExp, 1);
    benchmark::DoNotOptimize(sinks.front().total);
    cf::EventManager::resetForTests();
}
BENCHMARK(BM_TriggerEvent)->Arg(1)->Arg(32);

} // namespace

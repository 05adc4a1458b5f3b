// Cost of the scene's delayed calls and routines in a crowded minute: every
// monster re-arms a short named call when the last one fires (knockback
// recovery), runs a looping routine, and hits start short routines (flashes).
#include "bench/core/AllocationCounter.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/time/Routine.h"

#include <benchmark/benchmark.h>

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class Rearming : public eng::Component {
public:
    void start() override { arm(); }
    int fired = 0;

private:
    void arm() {
        invoke("unableRepel", 0.1f, [this] {
            ++fired;
            arm();
        });
    }
};

// range(0) components, each with one pending call re-armed as it fires.
void BM_InvokeRearm(benchmark::State& state) {
    eng::Scene scene;
    for (int i = 0; i < state.range(0); ++i) scene.createObject("monster")->addComponent<Rearming>();
    for (int i = 0; i < 10; ++i) scene.tick(kFrame); // spread the due times
    bench_support::AllocationTally allocations;
    for (auto _ : state) scene.tick(kFrame);
    allocations.report(state);
}
BENCHMARK(BM_InvokeRearm)->Arg(1000)->Unit(benchmark::kMicrosecond);

eng::Routine blink(int& flips) {
    for (;;) {
        ++flips;
        co_await eng::wait(0.1f);
    }
}

class Blinker : public eng::Component {
public:
    void start() override { startRoutine(blink(flips)); }
    int flips = 0;
};

// range(0) components, each with a routine that wakes every 0.1 s.
void BM_RoutinesWaiting(benchmark::State& state) {
    eng::Scene scene;
    for (int i = 0; i < state.range(0); ++i) scene.createObject("monster")->addComponent<Blinker>();
    scene.tick(kFrame);
    bench_support::AllocationTally allocations;
    for (auto _ : state) scene.tick(kFrame);
    allocations.report(state);
}
BENCHMARK(BM_RoutinesWaiting)->Arg(1000)->Unit(benchmark::kMicrosecond);

eng::Routine flash(int& frames) {
    ++frames;
    co_await eng::nextFrame();
    ++frames;
    co_await eng::nextFrame();
}

class Flasher : public eng::Component {
public:
    void update(float) override { startRoutine(flash(frames)); }
    int frames = 0;
};

// 50 hit flashes started every frame, each living two frames, beside 1,000
// idle routines.
void BM_RoutineStartsPerFrame(benchmark::State& state) {
    eng::Scene scene;
    for (int i = 0; i < 1000; ++i) scene.createObject("monster")->addComponent<Blinker>();
    for (int i = 0; i < 50; ++i) scene.createObject("hit")->addComponent<Flasher>();
    for (int i = 0; i < 5; ++i) scene.tick(kFrame);
    bench_support::AllocationTally allocations;
    for (auto _ : state) scene.tick(kFrame);
    allocations.report(state);
}
BENCHMARK(BM_RoutineStartsPerFrame)->Unit(benchmark::kMicrosecond);

} // namespace

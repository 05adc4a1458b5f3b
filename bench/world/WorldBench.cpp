// The world's frame cost.
//
// BM_CappedArena: the busy arena of a normal run: the 120-monster cap
// chasing the hero (who paces to and fro, unarmed, too tough to die), 100
// gems on the ground and 30 firepits, the schedule off so the crowd stays
// the same. One iteration is one 1/60 s frame of the scene (update, fixed
// steps with physics and triggers, delayed calls, animation; nothing is
// drawn). Goal: under 0.3 ms.
//
// The stress scene: the registry's cap lifted, N monsters chasing the
// hero. The split: BM_StressOurWork is our own per-monster work of one
// frame (every monster's step with its probe lines, the registry's
// upkeep, the skeletons' animation), BM_StressPhysicsStep one physics step
// (placing the bodies, Box2D's pair search and the trigger notices), and
// BM_StressFrame the whole frame. The per-monster figures show which part
// grows faster than the count.

#include "actors/Monster.h"
#include "actors/PhysicsLayers.h"
#include "actors/Player.h"
#include "authored/AuthoredContent.h"
#include "authored/WorldContent.h"
#include "bench/support/BenchRun.h"
#include "content/MonsterId.h"
#include "core/GameManager.h"
#include "engine/anim/SkeletonSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/time/Time.h"
#include "world/ExpEntity.h"
#include "world/MapItemManager.h"
#include "world/MonsterManager.h"
#include "world/MonsterWaveManager.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

using bench_support::kFrame;

// Kinds that chase (and are not bosses): the crowd cycles through them.
constexpr cf::MonsterId kChasers[] = {cf::MonsterId::Monster1,  cf::MonsterId::Monster2, cf::MonsterId::Monster3,
                                      cf::MonsterId::Monster4,  cf::MonsterId::Monster7, cf::MonsterId::Monster9,
                                      cf::MonsterId::Monster11, cf::MonsterId::Monster13};

struct Arena : bench_support::BenchRun {
    float walked = 0.0f;

    Arena(int monsters, int gems, size_t firepits) : BenchRun("cf-bench-world", 5) {
        cf::MonsterManager& registry = *cf::MonsterManager::instance();
        registry.maxMonsterAmount = monsters + 1;
        // A disc of radius up to 20 around the hero, like the crowd the
        // spawn points build up, kept inside the walls.
        for (int i = 0; i < monsters; ++i) {
            const float a = static_cast<float>(i) * 2.3999632f;
            const float r = 1.5f + 18.0f * std::sqrt(static_cast<float>(i) / static_cast<float>(monsters));
            addMonster(registry, kChasers[i % 8], std::cos(a) * r, std::sin(a) * r);
        }
        for (int i = 0; i < gems; ++i) {
            // On screen (so they never expire) and out of the pacing hero's
            // reach (so they stay on the ground): above and below its path.
            const float x = -1.2f + 2.4f * static_cast<float>(i % 10) / 9.0f;
            const float y = (i % 20 < 10 ? 1.0f : -1.0f) * (2.6f + 2.0f * static_cast<float>(i / 20) / 4.0f);
            eng::GameObject* gem =
                scene.instantiate(eng::Resources::load(cf::gemPath(1 + i % 3)), {x, y, 0.0f}, &registry.transform());
            gem->getComponent<cf::ExpEntity>()->setAmount(1);
        }
        cf::MapItemManager& items = *cf::MapItemManager::instance();
        while (items.list.size() < firepits) items.createMapItem();
        scene.tick(kFrame);
        makeCrowdTough(registry); // too tough to die from anything
        for (int i = 0; i < 120; ++i) frame();
    }
    // The hero paces two units left and right so the crowd keeps chasing.
    void steer() {
        walked += kFrame;
        cf::Player::instance()->attemptMove<cf::Wall>(std::cos(walked * 1.5708f) > 0.0f ? 1.0f : -1.0f, 0.0f);
    }
    void frame() {
        steer();
        scene.tick(kFrame);
    }
};

void BM_CappedArena(benchmark::State& state) {
    Arena arena(120, 100, 30);
    state.counters["gemsAtStart"] = static_cast<double>(cf::ExpEntity::list().size());
    for (auto _ : state) arena.frame();
    state.counters["monsters"] = static_cast<double>(cf::MonsterManager::instance()->getCurMonsterTotal());
    state.counters["gems"] = static_cast<double>(cf::ExpEntity::list().size());
    state.counters["firepits"] = static_cast<double>(cf::MapItemManager::instance()->list.size());
}
BENCHMARK(BM_CappedArena)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// Seconds per monster per iteration (shown in ns): flat when the work
// grows no faster than the crowd.
void perMonster(benchmark::State& state) {
    state.counters["perMonster"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * static_cast<double>(state.range(0)),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Our own work of one frame, called directly: each monster's step (chase,
// probes, facing), the registry's upkeep (draw order, the re-placing pass
// once a second) and every skeleton's animation.
void BM_StressOurWork(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Arena arena(n, 0, 8);
    cf::MonsterManager& registry = *cf::MonsterManager::instance();
    eng::SkeletonSystem& skeletons = arena.scene.system<eng::SkeletonSystem>();
    for (auto _ : state) {
        arena.steer();
        for (cf::Monster* m : registry.list) m->update(kFrame);
        registry.update(kFrame);
        skeletons.animate(kFrame);
    }
    perMonster(state);
}

// One physics step of the same crowd: bodies placed where the monsters
// asked, Box2D's pair search, the trigger notices.
void BM_StressPhysicsStep(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Arena arena(n, 0, 8);
    cf::MonsterManager& registry = *cf::MonsterManager::instance();
    eng::PhysicsWorld& physics = arena.scene.system<eng::PhysicsWorld>();
    for (auto _ : state) {
        state.PauseTiming();
        for (cf::Monster* m : registry.list) m->update(kFrame); // the moves the step places
        state.ResumeTiming();
        physics.fixedStep(eng::Time::fixedDeltaTime);
    }
    perMonster(state);
}

void BM_StressFrame(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Arena arena(n, 0, 8);
    for (auto _ : state) arena.frame();
    perMonster(state);
}

BENCHMARK(BM_StressOurWork)->Arg(1000)->Arg(2000)->Arg(5000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StressPhysicsStep)->Arg(1000)->Arg(2000)->Arg(5000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StressFrame)->Arg(1000)->Arg(2000)->Arg(5000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The physics world's own line cast from every monster of the crowd, 0.1
// units long, against the walls' layer: what a probe would cost without the
// walls' index (see Wall). The tree walk passes the crowd's boxes, so its
// cost per line grows with the crowd.
void BM_RawLineCast(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Arena arena(n, 0, 8);
    cf::MonsterManager& registry = *cf::MonsterManager::instance();
    eng::PhysicsWorld& physics = arena.scene.system<eng::PhysicsWorld>();
    std::vector<eng::Collider2D*> out;
    size_t near = 0;
    for (cf::Monster* m : registry.list)
        near += physics.overlapBox(m->transform().position().xy(), {0.3f, 0.3f}, 0, eng::LayerMask::all, out);
    for (auto _ : state)
        for (cf::Monster* m : registry.list) {
            eng::Vec2 p = m->transform().position().xy();
            benchmark::DoNotOptimize(physics.lineCast(p, p + eng::Vec2{0.1f, 0}, cf::PhysicsLayers::blocking));
        }
    state.counters["overlapsPerMonster"] = static_cast<double>(near) / n;
    perMonster(state);
}
BENCHMARK(BM_RawLineCast)->Arg(1000)->Arg(2000)->Unit(benchmark::kMicrosecond);
} // namespace

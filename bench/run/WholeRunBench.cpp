// A whole thirty-minute run, headless, as the autoplay pilot plays it:
// Simon on the swamp (seed 5), through the menu's start, the first pick,
// every level-up and box screen, to the end of the schedule at 30:00 with
// the final boss. The hero's health is raised (the debug program's
// override) so that every run lasts the whole schedule and runs compare.
//
// One iteration is the whole run. Counters: wallSeconds (also the time),
// realTimeRatio (30 minutes over the wall time; goal 1,000, that is under
// 2 s), the busiest minute (the one with the highest mean frame cost) and
// its mean and worst frame in milliseconds, the run's frame median and
// 99th percentile, and the pilot's own share of the wall time. Figures are noisy on a shared machine: compare runs
// made one after the other.

#include "AutoPilot.h"

#include "authored/AuthoredContent.h"
#include "authored/MainScene.h"
#include "core/GameManager.h"
#include "core/LevelTimeManager.h"
#include "engine/core/EngineContext.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"

#include "bench/support/FreshDataFolder.h"

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr double kRunSeconds = 30 * 60;

void BM_WholeRun(benchmark::State& state) {
    const std::filesystem::path data = bench_support::ownTempFolder("cf-bench-whole-run");
    eng::setLogEcho(false);
    double wall = 0, ticks = 0, busiestMean = 0, busiestMax = 0, busiestMinute = 0;
    nlohmann::json timing;
    for (auto _ : state) {
        eng::ScopedEngineContext context;
        bench_support::useFreshDataFolder(data);
        eng::Random::seed(5);
        eng::Screen::set(450, 975, 163.0f);
        eng::Scene scene;
        cf::buildGame(scene);
        cf::GameManager* gm = cf::GameManager::instance();
        gm->hp = gm->hpMax = 100000000; // the hero lasts the whole schedule
        eng::InputScript input;
        app::AutoPilot pilot({"Hero1", "Grassland", 5, kRunSeconds}, scene, input);
        // Per minute of the run's clock: frames and their summed and worst cost, ms.
        std::array<double, 32> sum{}, worst{};
        std::array<long long, 32> frames{};
        const auto start = std::chrono::steady_clock::now();
        while (true) {
            pilot.beforeFrame();
            if (pilot.finished()) break;
            input.advance(kFrame);
            eng::Input::beginFrame();
            const auto tick = std::chrono::steady_clock::now();
            scene.tick(kFrame);
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - tick).count();
            pilot.afterFrame(ms);
            const cf::LevelTimeManager* clock = cf::LevelTimeManager::instance();
            const size_t minute = clock && clock->inGame ? std::min<size_t>(clock->m, 31) : 31;
            if (minute < 31) {
                sum[minute] += ms;
                worst[minute] = std::max(worst[minute], ms);
                ++frames[minute];
            }
        }
        wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(wall);
        busiestMean = 0;
        ticks = 0;
        for (size_t m = 0; m < 31; ++m) {
            if (frames[m] < 600) continue; // the last moments at 30:00 are no minute
            ticks += sum[m] / 1000;        // seconds
            const double mean = sum[m] / static_cast<double>(frames[m]);
            if (mean > busiestMean) {
                busiestMean = mean;
                busiestMax = worst[m];
                busiestMinute = static_cast<double>(m);
            }
        }
        timing = pilot.summary();
        // CF_WHOLE_RUN_SUMMARY=FILE keeps the run's summary, so that two
        // builds can be shown to play the same thirty minutes.
        if (const char* keep = std::getenv("CF_WHOLE_RUN_SUMMARY")) std::ofstream(keep) << timing.dump(2) << '\n';
        if (timing.value("secondsSurvived", 0.0) < kRunSeconds - 1) state.SkipWithError("the run ended before 30:00");
    }
    eng::setLogEcho(true);
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
    state.counters["wallSeconds"] = wall;
    state.counters["realTimeRatio"] = wall > 0 ? kRunSeconds / wall : 0;
    // The pilot's own share of the wall time (its reading and steering
    // between the ticks).
    state.counters["pilotShare"] = wall > 0 ? std::max(0.0, 1.0 - ticks / wall) : 0;
    state.counters["busiestMinute"] = busiestMinute;
    state.counters["busiestMinuteMeanMs"] = busiestMean;
    state.counters["busiestMinuteMaxMs"] = busiestMax;
    state.counters["frameMedianMs"] = timing["timing"].value("updateMsMedian", 0.0);
    state.counters["frameP99Ms"] = timing["timing"].value("updateMsP99", 0.0);
    state.counters["kills"] = timing.value("kills", 0);
    state.counters["level"] = timing.value("level", 0);
}
BENCHMARK(BM_WholeRun)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);

} // namespace

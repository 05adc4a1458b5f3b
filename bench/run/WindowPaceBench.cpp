// The pilot's run in a real window, through the program's own frame loop:
// the frames' pace as a player's display would see it. Needs an X display;
// on a machine without one, give it Xvfb (software GL, no vsync, so the
// platform's pacer holds the frames to 60 a second):
//
//   xvfb-run -a -s "-screen 0 1080x2340x24" env SDL_VIDEODRIVER=x11 build/release/bench
//     --benchmark_filter=WindowPace
//
// One iteration is 20 game seconds of seed 1 on Hero1 and Grassland.
// Counters: framesPerSecond (goal: the display's rate, 60 under Xvfb),
// frameMsMedian (goal 16.67 under Xvfb; twice that means the pacer waited
// twice), frameMsP99, frameMsMax, and gameOverWall, the game's clock over
// real time (goal 1: a window feeds the scene the real time between frames).
// The window tests check only what holds on any machine; these figures are
// for a quiet one and move with the load.

#include "AutoPilot.h"
#include "CommandLine.h"
#include "FrameLoop.h"
#include "ScriptDriver.h"

#include "authored/AuthoredContent.h"
#include "engine/core/EngineContext.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/input/InputScript.h"
#include "engine/platform/Platform.h"
#include "engine/render/gl/GlBackend.h"
#include "engine/time/Time.h"

#include "bench/support/FreshDataFolder.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

constexpr double kRunSeconds = 20;

void BM_WindowPace(benchmark::State& state) {
    const std::filesystem::path data = bench_support::ownTempFolder("cf-bench-window-pace");
    eng::setLogEcho(false);
    app::CommandLine options; // a window of the default size
    nlohmann::json timing;
    for (auto _ : state) {
        eng::ScopedEngineContext context;
        bench_support::useFreshDataFolder(data);
        eng::Random::seed(1);
        eng::PlatformConfig config;
        config.kind = eng::PlatformKind::Window;
        config.width = options.windowWidth;
        config.height = options.windowHeight;
        config.graphics = eng::GlBackend::hooks();
        std::string error;
        std::unique_ptr<eng::Platform> platform = eng::Platform::create(config, error);
        if (!platform) {
            state.SkipWithError(("no window (run it under xvfb-run): " + error).c_str());
            return;
        }
        eng::Scene scene;
        cf::buildGame(scene);
        eng::InputScript input;
        app::ScriptDriver driver(nullptr, scene, input);
        app::AutoPilot pilot({"Hero1", "Grassland", 1, kRunSeconds}, scene, input);
        app::FrameLoop loop(options, *platform, scene, driver, input, &pilot);
        while (loop.step()) {}
        timing = nlohmann::json::object();
        loop.pace().addFigures(timing, eng::Time::time());
    }
    for (const char* figure : {"framesPerSecond", "frameMsMedian", "frameMsP99", "frameMsMax"})
        state.counters[figure] = timing.value(figure, 0.0);
    const double wall = timing.value("wallSeconds", 0.0);
    state.counters["gameOverWall"] = wall > 0 ? timing.value("gameSeconds", 0.0) / wall : 0.0;
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_WindowPace)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

} // namespace

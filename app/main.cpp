// cinderfallow: command line, the one scene, and the frame loop.
#include "AutoPilot.h"
#include "CommandLine.h"
#include "RunScriptVerbs.h"
#include "Script.h"
#include "ScriptDriver.h"
#include "WindowPace.h"
#include "demos/RenderDemo.h"
#include "demos/UiDemo.h"
#include "web/BrowserLoop.h"

#include "authored/AuthoredContent.h"
#include "authored/MenuScreens.h"
#include "content/ContentLog.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/input/InputScript.h"
#include "engine/io/DataFolder.h"
#include "engine/io/FileIO.h"
#include "engine/io/TextExcerpt.h"
#include "engine/platform/Application.h"
#include "engine/platform/Platform.h"
#include "engine/render/gl/GlBackend.h"
#include "engine/time/Time.h"
#include "profile/GameInfo.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <iostream>

// Vets the command line, script and data folder, creates the platform, fills one scene with a demo
// or with the game's main and menu scenes, then calls the step lambda until it returns false. A
// step lets the script driver and the autopilot act first, then advances input, ticks the scene
// and presents. The lambda captures main's locals by reference, so frame counts and the quit flag
// carry over between steps. Start-up refusals and bad script lines return 2; a failed script,
// summary or screenshot returns 1.
int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = app::parseCommandLine(args, error);
    if (!options) {
        std::fprintf(stderr, "cinderfallow: %s\n%s", error.c_str(), app::CommandLine::usage().c_str());
        return 2;
    }
    if (options->help) {
        std::printf("%s", app::CommandLine::usage().c_str());
        return 0;
    }
    // Refuses an unusable hero and map pair here, before a window or scene exists.
    if (options->autoplay && !app::checkStart({options->hero, options->map}, error)) {
        std::fprintf(stderr, "cinderfallow: --autoplay: %s\n", error.c_str());
        return 2;
    }
    if (options->verbose) eng::setDebugEcho(true);
    std::unique_ptr<app::ScriptSource> script;
    if (options->scriptPath == "-") {
        script = std::make_unique<app::StreamScript>(std::cin, "stdin");
    } else if (!options->scriptPath.empty()) {
        // A script file is loaded whole before the platform starts, so a screenshot verb without
        // drawing is refused up front. Lines from stdin get no such check here.
        std::optional<app::Script> checked = app::Script::load(options->scriptPath, error);
        if (!checked) {
            std::fprintf(stderr, "cinderfallow: %s\n", error.c_str());
            return 2;
        }
        if (checked->needsDrawing() && !options->draws()) {
            std::fprintf(stderr, "cinderfallow: the script takes screenshots: add --render to --headless\n");
            return 2;
        }
        script = std::make_unique<app::Script>(std::move(*checked));
    }

    // Every save would fail in an unusable data folder: refuse it before the
    // game starts.
    if (!options->dataDir.empty() && !eng::DataFolder::prepare(options->dataDir, error)) {
        std::fprintf(stderr, "cinderfallow: --data-dir %s: %s\n", eng::excerpt(options->dataDir, 120).c_str(),
                     error.c_str());
        return 2;
    }

    eng::PlatformConfig config;
    // --render only matters together with --headless; without --headless the kind is Window either
    // way.
    config.kind = !options->headless ? eng::PlatformKind::Window
                  : options->render  ? eng::PlatformKind::HeadlessRendered
                                     : eng::PlatformKind::Headless;
    config.width = options->windowWidth;
    config.height = options->windowHeight;
    config.graphics = eng::GlBackend::hooks();
    std::unique_ptr<eng::Platform> platform = eng::Platform::create(config, error);
    if (!platform) {
        std::fprintf(stderr, "cinderfallow: %s\n", error.c_str());
        return 2;
    }

    // Kept in a variable because the autopilot is given the same seed that starts the generator,
    // whether it came from the command line or the clock.
    const uint32_t seed = options->seed.value_or(static_cast<uint32_t>(std::time(nullptr)));
    eng::Random::seed(seed);
    // Must come before GameInfo::Instance() below loads the profile, or the profile would be
    // looked up without the override.
    if (!options->dataDir.empty()) eng::DataFolder::setOverride(options->dataDir);

    cf::ContentLog::setSink([](std::string_view line) { eng::log(line); });
    eng::Scene scene;
    if (!options->demo.empty()) {
        if (options->demo == "render")
            app::buildRenderDemo(scene);
        else
            app::buildUiDemo(scene);
        // A headless demo with nothing else to run shows one frame.
        if (options->headless && !options->frames && !script) options->frames = 1;
    } else {
        cf::registerAuthoredContent();
        scene.instantiate(eng::Resources::load(cf::kMainScenePath));
        scene.instantiate(eng::Resources::load(cf::kMenuScenePath));
        // The menus show the profile from their first frame: load it now.
        cf::GameInfo::Instance();
    }

    eng::InputScript input;
    // The driver takes over the script, which is null when none was given; the loop asks
    // driver.active() before it relies on one.
    app::ScriptDriver driver(std::move(script), scene, input);
    std::unique_ptr<app::AutoPilot> pilot;
    if (options->autoplay)
        pilot = std::make_unique<app::AutoPilot>(
            app::AutoplayOptions{options->hero, options->map, seed, options->runSeconds}, scene, input);
    long long frame = 0;
    // Frames the script still waits for. If advance() returns 3, three frames run while this falls
    // 3, 2, 1, and the step that finds 0 asks the driver again.
    long long pending = 0;
    bool quit = false;
    double lastFrameTime = 0;
    app::WindowPace pace;
    // One frame; false once the program should end.
    auto step = [&]() -> bool {
        if constexpr (app::kInBrowser)
            if (pending == 0 && driver.finished())
                if (auto more = app::takePageScript()) driver.resume(std::move(more));
        // Runs before the quit test, so a quit set by the script ends the program without one more
        // frame.
        if (pending == 0 && driver.active()) pending = driver.advance(quit);
        if (quit || eng::Application::quitRequested()) return false;
        // Counts finished frames: with a limit of 1 the first step sees 0 and runs, the second
        // sees 1 and stops.
        if (options->frames && frame >= *options->frames) return false;
        if (pilot) {
            pilot->beforeFrame();
            if (pilot->finished()) return false;
        }
        // A page's commands never end the game; a script's last line does.
        if (!app::kInBrowser && driver.active() && driver.finished() && pending == 0 && !input.busy() &&
            !options->frames)
            return false;
        // Headless runs keep this fixed step, so game time doesn't depend on how fast the machine
        // is. A window's first frame uses it too, having no earlier time to subtract.
        float dt = app::kHeadlessFrame;
        if (!options->headless) {
            // A window runs on the clock; the scene clamps long frames.
            double now = platform->seconds();
            if (lastFrameTime > 0) dt = static_cast<float>(now - lastFrameTime);
            lastFrameTime = now;
            pace.frameStarted(now);
        }
        input.advance(dt);
        platform->beginFrame();
        // Times the tick alone; beginFrame and present stay out of the figure handed to the
        // autopilot.
        const auto tickStart = std::chrono::steady_clock::now();
        scene.tick(dt);
        if (pilot)
            pilot->afterFrame(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - tickStart).count());
        platform->present();
        ++frame;
        // The guard keeps the count from going below 0 when no script waits, since the tests above
        // look for exactly 0.
        if (pending > 0) --pending;
        return true;
    };
    // In the browser this call never returns, so the summary, screenshot and exit code below are
    // reached on the desktop only.
    if constexpr (app::kInBrowser) app::runInBrowser(step);
    while (step()) {}
    if (!driver.badLine().empty()) {
        std::fprintf(stderr, "cinderfallow: %s\n", driver.badLine().c_str());
        return 2;
    }
    if (driver.refused()) return 2;
    bool ok = !driver.failed();
    if (pilot) {
        nlohmann::json summary = pilot->summary();
        // Pace figures exist only for a window, as headless steps never call frameStarted.
        if (!options->headless) pace.addFigures(summary["timing"], eng::Time::time());
        const std::string text = summary.dump(2) + "\n";
        if (options->summaryPath.empty()) {
            std::fwrite(text.data(), 1, text.size(), stdout);
        } else if (!app::prepareOutputFile(options->summaryPath, error) ||
                   !eng::FileIO::writeAllTextAtomic(options->summaryPath, text)) {
            // The error text is empty when the folder was prepared but the write itself failed, so
            // the colon and reason are left off.
            std::fprintf(stderr, "cinderfallow: cannot write the summary to %s%s\n",
                         eng::excerpt(options->summaryPath, 200).c_str(), error.empty() ? "" : (": " + error).c_str());
            ok = false;
        }
    }
    // Taken after the loop, so it shows the scene as the last frame left it, and tried even if the
    // script or summary already failed.
    if (!options->screenshotPath.empty() && !app::captureFrame(scene, options->screenshotPath)) ok = false;
    return ok ? 0 : 1;
}

// cinderfallow: command line, the one scene, and the frame loop.
#include "AutoPilot.h"
#include "CommandLine.h"
#include "FrameLoop.h"
#include "GameAudio.h"
#include "RunScriptVerbs.h"
#include "Script.h"
#include "ScriptDriver.h"
#include "demos/RenderDemo.h"
#include "demos/UiDemo.h"
#include "web/BrowserLoop.h"

#include "authored/AuthoredContent.h"
#include "content/ContentLog.h"
#include "core/RunKeeper.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/input/InputScript.h"
#include "engine/io/DataFolder.h"
#include "engine/io/FileIO.h"
#include "engine/io/TextExcerpt.h"
#include "engine/platform/Application.h"
#include "engine/platform/Platform.h"
#include "engine/render/gl/GlBackend.h"
#include "engine/time/Time.h"
#include "profile/JsonFileManager.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iostream>

namespace {

// SIGTERM (the system closing the app) and SIGINT end the program as closing
// the window does: after this frame, with the run kept.
volatile std::sig_atomic_t g_endRequested = 0;

void onEndSignal(int) { g_endRequested = 1; }

void catchEndSignals() {
    struct sigaction action {};
    action.sa_handler = onEndSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

#if CF_DEBUG_BUILD
// The debug program's crash drill: CF_KILL_AFTER_WRITE=N kills the process
// (SIGKILL, no clean-up) right after its Nth file write or removal, so a
// test can stop it between any two writes; CF_LOG_WRITES=1 numbers them on
// standard error.
long g_killAfterWrite = 0;
long g_writes = 0;
bool g_logWrites = false;

void countWrite(const std::filesystem::path& file) {
    ++g_writes;
    if (g_logWrites) std::fprintf(stderr, "write %ld: %s\n", g_writes, file.filename().c_str());
    if (g_killAfterWrite > 0 && g_writes >= g_killAfterWrite) std::raise(SIGKILL);
}

void armWriteDrill() {
    if (app::kInBrowser) return;
    const char* kill = std::getenv("CF_KILL_AFTER_WRITE");
    const char* log = std::getenv("CF_LOG_WRITES");
    g_killAfterWrite = kill ? std::atol(kill) : 0;
    g_logWrites = log && *log == '1';
    if (g_killAfterWrite > 0 || g_logWrites) eng::FileIO::setCommitListener(countWrite);
}
#endif

// One line on standard error, and the exit code for input refused before
// the game starts.
int refuse(const std::string& message) {
    std::fprintf(stderr, "cinderfallow: %s\n", message.c_str());
    return 2;
}

// The script of --script: a file checked in full before the game starts,
// or standard input read as the game runs; null without one. False (and
// `error`) when the file is refused.
bool openScript(const app::CommandLine& options, std::unique_ptr<app::ScriptSource>& script, std::string& error) {
    if (options.scriptPath == "-") {
        script = std::make_unique<app::StreamScript>(std::cin, "stdin");
        return true;
    }
    if (options.scriptPath.empty()) return true;
    std::optional<app::Script> checked = app::Script::load(options.scriptPath, error);
    if (!checked) return false;
    if (checked->needsDrawing() && !options.draws()) {
        error = "the script takes screenshots: add --render to --headless";
        return false;
    }
    script = std::make_unique<app::Script>(std::move(*checked));
    return true;
}

// The run's debug overrides of --overrides: a script of `override` lines
// only, checked in full (the release program refuses them) before the game
// starts.
bool openOverrides(const app::CommandLine& options, std::vector<app::ScriptCommand>& overrides, std::string& error) {
    if (options.overridesPath.empty()) return true;
    std::optional<app::Script> lines = app::Script::load(options.overridesPath, error);
    if (!lines) {
        error = "--overrides: " + error;
        return false;
    }
    for (const app::ScriptCommand& line : lines->commands()) {
        if (line.verb->name() != "override") {
            error = "--overrides: " + eng::excerpt(options.overridesPath, 120) + ":" + std::to_string(line.line) +
                    ": only override lines belong here";
            return false;
        }
        overrides.push_back(line);
    }
    return true;
}

std::unique_ptr<eng::Platform> openPlatform(const app::CommandLine& options, std::string& error) {
    eng::PlatformConfig config;
    config.kind = !options.headless ? eng::PlatformKind::Window
                  : options.render  ? eng::PlatformKind::HeadlessRendered
                                    : eng::PlatformKind::Headless;
    config.width = options.windowWidth;
    config.height = options.windowHeight;
    // The game's layout is a portrait phone's: a wider window shows it in a
    // 3:4 column (a tablet's shape), as the browser page does.
    config.widestAspect = 0.75f;
    config.graphics = eng::GlBackend::hooks();
    return eng::Platform::create(config, error);
}

// The game's two scenes (or a demo) in the one scene.
void buildScene(eng::Scene& scene, app::CommandLine& options, bool scripted) {
    if (!options.demo.empty()) {
        if (options.demo == "render")
            app::buildRenderDemo(scene);
        else
            app::buildUiDemo(scene);
        // A headless demo with nothing else to run shows one frame.
        if (options.headless && !options.frames && !scripted) options.frames = 1;
        return;
    }
    cf::buildGame(scene);
}

// The pilot's summary to --summary's file or standard output; false when
// it cannot be written.
bool writeSummary(const app::CommandLine& options, const app::AutoPilot& pilot, const app::WindowPace& pace) {
    nlohmann::json summary = pilot.summary();
    if (!options.headless) pace.addFigures(summary["timing"], eng::Time::time());
    const std::string text = summary.dump(2) + "\n";
    const std::string path = options.summaryPath.empty() ? "-" : options.summaryPath;
    std::string error;
    if (app::prepareOutputFile(path, error) && eng::FileIO::writeAllTextAtomic(path, text, &error)) return true;
    std::fprintf(stderr, "cinderfallow: cannot write the summary to %s%s\n",
                 path == "-" ? "standard output" : eng::excerpt(path, 200).c_str(),
                 error.empty() ? "" : (": " + error).c_str());
    return false;
}

// What the frames play on.
struct Session {
    eng::Scene scene;
    eng::InputScript input;
    std::unique_ptr<app::ScriptDriver> driver;
    std::unique_ptr<app::AutoPilot> pilot;
    std::unique_ptr<app::FrameLoop> loop;
};

// Everything checked, the platform open: the game runs to its end. Returns
// the exit code.
int play(app::CommandLine& options, eng::Platform& platform, std::unique_ptr<app::ScriptSource> script,
         std::vector<app::ScriptCommand> overrides) {
    const uint32_t seed = options.seed.value_or(static_cast<uint32_t>(std::time(nullptr)));
    eng::Random::seed(seed);

    cf::ContentLog::setSink([](std::string_view line) { eng::log(line); });
    app::openGameAudio(options);
    // In the browser the frames outlive this function: the page's loop
    // unwinds its stack (emscripten restores the stack pointer to main's),
    // so what they play on lives on the heap, handed to the page.
    auto session = std::make_unique<Session>();
    eng::Scene& scene = session->scene;
    buildScene(scene, options, script != nullptr);

    eng::InputScript& input = session->input;
    session->driver = std::make_unique<app::ScriptDriver>(std::move(script), scene, input);
    app::ScriptDriver& driver = *session->driver;
    std::unique_ptr<app::AutoPilot>& pilot = session->pilot;
    if (options.autoplay)
        pilot = std::make_unique<app::AutoPilot>(
            app::AutoplayOptions{options.hero, options.map, seed, options.runSeconds,
                                 *app::pilotStyleNamed(options.pilot), std::move(overrides)},
            scene, input);
    session->loop = std::make_unique<app::FrameLoop>(options, platform, scene, driver, input, pilot.get());
    app::FrameLoop& loop = *session->loop;
    if constexpr (app::kInBrowser) app::runInBrowser([page = session.release()] { return page->loop->step(); });
    while (loop.step())
        if (g_endRequested) eng::Application::quit();
    // However the program ends, a run still on is kept for the next start.
    if (options.demo.empty()) cf::RunKeeper::keepNow();

    if (!driver.badLine().empty()) return refuse(driver.badLine());
    if (driver.refused()) return 2;
    bool ok = !driver.failed();
    if (pilot && !writeSummary(options, *pilot, loop.pace())) ok = false;
    // The pilot's run counts only once it is on disk.
    if (pilot && cf::JsonFileManager::unsaved()) {
        std::fprintf(stderr, "cinderfallow: the run's progress could not be saved to %s\n",
                     eng::excerpt(cf::JsonFileManager::path().string(), 200).c_str());
        ok = false;
    }
    if (!options.screenshotPath.empty() && !app::captureFrame(scene, options.screenshotPath)) ok = false;
    // Closes the loopback mix's WAV with its sizes.
    eng::Audio::close();
    return ok ? 0 : 1;
}

} // namespace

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
    if (options->autoplay && !app::checkStart({options->hero, options->map}, error))
        return refuse("--autoplay: " + error);
    if (options->verbose) eng::setDebugEcho(true);
    std::unique_ptr<app::ScriptSource> script;
    if (!openScript(*options, script, error)) return refuse(error);
    std::vector<app::ScriptCommand> overrides;
    if (!openOverrides(*options, overrides, error)) return refuse(error);

    // Every save would fail in an unusable data folder: refuse it before the
    // game starts.
    if (!options->dataDir.empty() && !eng::DataFolder::prepare(options->dataDir, error))
        return refuse("--data-dir " + eng::excerpt(options->dataDir, 120) + ": " + error);
    // One game per data folder: a second one would write over the first's
    // saves. A demo keeps no profile.
    if (!options->dataDir.empty()) eng::DataFolder::setOverride(options->dataDir);
    if (options->demo.empty() && !eng::DataFolder::lock(error)) return refuse(error);

    std::unique_ptr<eng::Platform> platform = openPlatform(*options, error);
    if (!platform) return refuse(error);
    // After the platform, whose own handlers these replace.
    catchEndSignals();
    eng::Application::setQuitOffered(!app::kInBrowser);
#if CF_DEBUG_BUILD
    armWriteDrill();
#endif
    const int code = play(*options, *platform, std::move(script), std::move(overrides));
    // Whatever still sits in standard output's buffer is written by the
    // close: a write failing there is an output that failed too.
    if (std::fclose(stdout) != 0) {
        std::fprintf(stderr, "cinderfallow: cannot write standard output: %s\n", std::strerror(errno));
        return code == 0 ? 1 : code;
    }
    return code;
}

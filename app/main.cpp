// cinderfallow: command line, the one scene, and the frame loop.
#include "CommandLine.h"
#include "RenderDemo.h"
#include "Script.h"
#include "demos/UiDemo.h"

#include "authored/AuthoredContent.h"
#include "content/ContentLog.h"
#include "core/StateDump.h"
#include "profile/GameInfo.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/io/DataFolder.h"
#include "engine/io/FileIO.h"
#include "engine/input/InputScript.h"
#include "engine/platform/Application.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screenshot.h"

#include <cmath>
#include <cstdio>
#include <ctime>

namespace {

constexpr float kHeadlessFrame = 1.0f / 60.0f;

// Script positions are pixels of the 750x1624 reference screen (origin
// bottom-left, y up), stretched onto the actual screen.
eng::Vec2 fromReference(const std::string& x, const std::string& y) {
    double rx = 0, ry = 0;
    app::scriptNumber(x, rx);
    app::scriptNumber(y, ry);
    return {static_cast<float>(rx * eng::Screen::width() / 750.0), static_cast<float>(ry * eng::Screen::height() / 1624.0)};
}

// Draws the scene as it stands (no tick) and writes it as a PNG.
bool captureFrame(eng::Scene& scene, const std::string& path) {
    scene.system<eng::RenderSystem>().render();
    std::string error;
    if (eng::Screenshot::capture(path, &error)) return true;
    eng::logError(error);
    return false;
}

// Runs script commands between frames: how many frames to tick before the
// next command, and whether to stop.
class ScriptDriver {
public:
    ScriptDriver(std::optional<app::Script> script, eng::Scene& scene, eng::InputScript& input)
        : _script(std::move(script)), _scene(scene), _input(input) {}

    bool active() const { return _script.has_value(); }
    // Executes commands until one asks for frames (returned) or the script ends.
    long long advance(bool& quit) {
        while (_script && !_script->finished()) {
            const app::ScriptCommand& c = _script->next();
            if (c.verb == "quit") {
                quit = true;
                return 0;
            }
            if (c.verb == "dump") {
                dump(c.args[0]);
                continue;
            }
            if (c.verb == "frames") {
                long long n = 0;
                app::scriptCount(c.args[0], n);
                if (n > 0) return n;
                continue;
            }
            if (c.verb == "tap") {
                _input.tap(fromReference(c.args[0], c.args[1]));
                continue;
            }
            if (c.verb == "drag") {
                double seconds = 0;
                app::scriptNumber(c.args[4], seconds);
                _input.drag(fromReference(c.args[0], c.args[1]), fromReference(c.args[2], c.args[3]),
                            static_cast<float>(seconds));
                continue;
            }
            if (c.verb == "key") {
                std::string name = c.args[0];
                for (char& ch : name)
                    if (ch == '_') ch = ' '; // "left_shift" names the "left shift" key
                _input.key(name);
                continue;
            }
            if (c.verb == "screenshot") {
                if (!captureFrame(_scene, c.args[0])) _failed = true;
                continue;
            }
            if (c.verb == "wait") {
                double seconds = 0;
                app::scriptNumber(c.args[0], seconds);
                long long n = static_cast<long long>(std::ceil(seconds / kHeadlessFrame - 1e-6));
                if (n > 0) return n;
                continue;
            }
        }
        return 0;
    }
    bool finished() const { return !_script || _script->finished(); }
    // A command that could not do its work (a screenshot not written).
    bool failed() const { return _failed; }

private:
    static void dump(const std::string& path) {
        std::string text = cf::StateDump::capture().dump(2) + "\n";
        if (!eng::FileIO::writeAllTextAtomic(path, text)) eng::logError("script: cannot write dump to " + path);
    }
    std::optional<app::Script> _script;
    eng::Scene& _scene;
    eng::InputScript& _input;
    bool _failed = false;
};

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
    std::optional<app::Script> script;
    if (!options->scriptPath.empty()) {
        script = app::Script::load(options->scriptPath, error);
        if (!script) {
            std::fprintf(stderr, "cinderfallow: %s\n", error.c_str());
            return 2;
        }
    }
    if (script && script->needsDrawing() && !options->draws()) {
        std::fprintf(stderr, "cinderfallow: the script takes screenshots: add --render to --headless\n");
        return 2;
    }

    eng::PlatformConfig config;
    config.kind = !options->headless ? eng::PlatformKind::Window
                  : options->render  ? eng::PlatformKind::HeadlessRendered
                                     : eng::PlatformKind::Headless;
    config.width = options->windowWidth;
    config.height = options->windowHeight;
    std::unique_ptr<eng::Platform> platform = eng::Platform::create(config, error);
    if (!platform) {
        std::fprintf(stderr, "cinderfallow: %s\n", error.c_str());
        return 2;
    }

    eng::Random::seed(options->seed.value_or(static_cast<uint32_t>(std::time(nullptr))));
    if (!options->dataDir.empty()) eng::DataFolder::setOverride(options->dataDir);

    cf::ContentLog::setSink([](std::string_view line) { eng::log(line); });
    eng::Scene scene;
    if (!options->demo.empty()) {
        if (options->demo == "render") app::buildRenderDemo(scene);
        else app::buildUiDemo(scene);
        // A headless demo with nothing else to run shows one frame.
        if (options->headless && !options->frames && !script) options->frames = 1;
    } else {
        cf::registerAuthoredContent();
        scene.instantiate(eng::Resources::load(cf::kMainScenePath));
        // The menus show the profile from their first frame: load it now.
        cf::GameInfo::Instance();
    }

    eng::InputScript input;
    ScriptDriver driver(std::move(script), scene, input);
    long long frame = 0;
    long long pending = 0;
    bool quit = false;
    double lastFrameTime = 0;
    for (;;) {
        if (pending == 0 && driver.active()) pending = driver.advance(quit);
        if (quit || eng::Application::quitRequested()) break;
        if (options->frames && frame >= *options->frames) break;
        if (driver.active() && driver.finished() && pending == 0 && !input.busy() && !options->frames) break;
        float dt = kHeadlessFrame;
        if (!options->headless) {
            // A window runs on the clock; the scene clamps long frames.
            double now = platform->seconds();
            if (lastFrameTime > 0) dt = static_cast<float>(now - lastFrameTime);
            lastFrameTime = now;
        }
        input.advance(dt);
        platform->beginFrame();
        scene.tick(dt);
        platform->present();
        ++frame;
        if (pending > 0) --pending;
    }
    bool ok = !driver.failed();
    if (!options->screenshotPath.empty() && !captureFrame(scene, options->screenshotPath)) ok = false;
    return ok ? 0 : 1;
}

// cinderfallow: command line, the one scene, and the frame loop.
#include "CommandLine.h"
#include "Script.h"

#include "authored/AuthoredContent.h"
#include "content/ContentLog.h"
#include "core/StateDump.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/io/DataFolder.h"
#include "engine/io/FileIO.h"
#include "engine/platform/Application.h"

#include <cmath>
#include <cstdio>
#include <ctime>

namespace {

constexpr float kHeadlessFrame = 1.0f / 60.0f;

// Runs script commands between frames: how many frames to tick before the
// next command, and whether to stop.
class ScriptDriver {
public:
    explicit ScriptDriver(std::optional<app::Script> script) : _script(std::move(script)) {}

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

private:
    static void dump(const std::string& path) {
        std::string text = cf::StateDump::capture().dump(2) + "\n";
        if (!eng::FileIO::writeAllTextAtomic(path, text)) eng::logError("script: cannot write dump to " + path);
    }
    std::optional<app::Script> _script;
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
    if (!options->headless) {
        std::fprintf(stderr, "cinderfallow: this build has no window yet; run with --headless\n");
        return 2;
    }

    eng::Random::seed(options->seed.value_or(static_cast<uint32_t>(std::time(nullptr))));
    if (!options->dataDir.empty()) eng::DataFolder::setOverride(options->dataDir);

    cf::ContentLog::setSink([](std::string_view line) { eng::log(line); });
    eng::Scene scene;
    cf::registerAuthoredContent();
    scene.instantiate(eng::Resources::load(cf::kMainScenePath));

    ScriptDriver driver(std::move(script));
    long long frame = 0;
    long long pending = 0;
    bool quit = false;
    for (;;) {
        if (pending == 0 && driver.active()) pending = driver.advance(quit);
        if (quit || eng::Application::quitRequested()) break;
        if (options->frames && frame >= *options->frames) break;
        if (driver.active() && driver.finished() && pending == 0 && !options->frames) break;
        scene.tick(kHeadlessFrame);
        ++frame;
        if (pending > 0) --pending;
    }
    return 0;
}

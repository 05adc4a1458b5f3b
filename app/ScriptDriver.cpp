#include "ScriptDriver.h"

#include "core/StateDump.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/InputScript.h"
#include "engine/io/FileIO.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screenshot.h"

#include <cmath>

namespace app {
namespace {

// Script positions are pixels of the 750x1624 reference screen (origin
// bottom-left, y up), stretched onto the actual screen.
eng::Vec2 fromReference(const std::string& x, const std::string& y) {
    double rx = 0, ry = 0;
    scriptNumber(x, rx);
    scriptNumber(y, ry);
    return {static_cast<float>(rx * eng::Screen::width() / 750.0),
            static_cast<float>(ry * eng::Screen::height() / 1624.0)};
}

} // namespace

bool captureFrame(eng::Scene& scene, const std::string& path) {
    scene.system<eng::RenderSystem>().render();
    std::string error;
    if (eng::Screenshot::capture(path, &error)) return true;
    eng::logError(error);
    return false;
}

long long ScriptDriver::advance(bool& quit) {
    while (_script && !_script->finished()) {
        const ScriptCommand& c = _script->next();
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
            scriptCount(c.args[0], n);
            if (n > 0) return n;
            continue;
        }
        if (c.verb == "tap") {
            _input.tap(fromReference(c.args[0], c.args[1]));
            continue;
        }
        if (c.verb == "drag") {
            double seconds = 0;
            scriptNumber(c.args[4], seconds);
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
            scriptNumber(c.args[0], seconds);
            long long n = static_cast<long long>(std::ceil(seconds / kHeadlessFrame - 1e-6));
            if (n > 0) return n;
            continue;
        }
    }
    return 0;
}

void ScriptDriver::dump(const std::string& path) {
    std::string text = cf::StateDump::capture().dump(2) + "\n";
    if (!eng::FileIO::writeAllTextAtomic(path, text)) eng::logError("script: cannot write dump to " + path);
}

} // namespace app

#pragma once
#include "Script.h"

#include <optional>
#include <string>

namespace eng {
class InputScript;
class Scene;
} // namespace eng

namespace app {

// Seconds of game time in one headless frame.
inline constexpr float kHeadlessFrame = 1.0f / 60.0f;

// Draws the scene as it stands (no tick) and writes it as a PNG.
bool captureFrame(eng::Scene& scene, const std::string& path);

// Runs script commands between frames: how many frames to tick before the
// next command, and whether to stop.
class ScriptDriver {
public:
    ScriptDriver(std::optional<Script> script, eng::Scene& scene, eng::InputScript& input)
        : _script(std::move(script)), _scene(scene), _input(input) {}

    bool active() const { return _script.has_value(); }
    // Executes commands until one asks for frames (returned) or the script ends.
    long long advance(bool& quit);
    bool finished() const { return !_script || _script->finished(); }
    // A command that could not do its work (a screenshot not written).
    bool failed() const { return _failed; }

private:
    static void dump(const std::string& path);
    std::optional<Script> _script;
    eng::Scene& _scene;
    eng::InputScript& _input;
    bool _failed = false;
};

} // namespace app

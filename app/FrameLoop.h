#pragma once
#include "WindowPace.h"

namespace eng {
class InputScript;
class Platform;
class Scene;
} // namespace eng

namespace app {

class AutoPilot;
class ScriptDriver;
struct CommandLine;

// The program's frame loop: each step() is one frame, fed by the script, the
// pilot or the player, until the program should end. Headless frames are a
// fixed 1/60 s; a window runs on the platform's clock and keeps the pace of
// its frames. Everything handed in outlives the loop; the pilot may be null.
class FrameLoop {
public:
    FrameLoop(const CommandLine& options, eng::Platform& platform, eng::Scene& scene, ScriptDriver& driver,
              eng::InputScript& input, AutoPilot* pilot)
        : _options(options), _platform(platform), _scene(scene), _driver(driver), _input(input), _pilot(pilot) {}

    // One frame; false once the program should end.
    bool step();

    const WindowPace& pace() const { return _pace; }

private:
    bool finished();
    float frameDelta();

    const CommandLine& _options;
    eng::Platform& _platform;
    eng::Scene& _scene;
    ScriptDriver& _driver;
    eng::InputScript& _input;
    AutoPilot* _pilot;
    long long _frame = 0;
    long long _pending = 0; // frames the last command still runs for
    bool _quit = false;
    double _lastFrameTime = 0; // seconds on the platform's clock
    WindowPace _pace;
};

} // namespace app

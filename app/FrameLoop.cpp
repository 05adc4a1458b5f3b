/*
 * Runs one frame per step() call: it fetches the next script command once the previous one has
 * used up its frames, checks for the end, then advances input, scene and sound by one shared dt
 * and presents. _pending carries a command's remaining frames between steps, and finished() reads
 * it so that a script's last command runs out.
 */
#include "FrameLoop.h"

#include "AutoPilot.h"
#include "CommandLine.h"
#include "ScriptDriver.h"
#include "web/BrowserLoop.h"

#include "engine/audio/Audio.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/platform/Application.h"
#include "engine/platform/Platform.h"

#include <chrono>

namespace app {

bool FrameLoop::step() {
    if constexpr (kInBrowser)
        if (_pending == 0 && _driver.finished())
            if (auto more = takePageScript()) _driver.resume(std::move(more));
    // A command that returns 3 holds the script for three steps, each completed frame taking one
    // off; the fourth step asks for the next.
    if (_pending == 0 && _driver.active()) _pending = _driver.advance(_quit);
    if (finished()) return false;
    float dt = frameDelta();
    _input.advance(dt);
    _platform.beginFrame();
    const auto tickStart = std::chrono::steady_clock::now();
    _scene.tick(dt);
    if (_pilot)
        _pilot->afterFrame(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - tickStart).count());
    // Silent without the focus (a hidden page loses it too); the frame's
    // sounds start after its events.
    eng::Audio::setSuspended(!_options.headless && !eng::Input::hasFocus());
    eng::Audio::update(dt);
    _platform.present();
    ++_frame;
    if (_pending > 0) --_pending;
    return true;
}

// Not a plain query: it also runs the pilot's beforeFrame(), so call it once per frame, ahead of
// the tick.
bool FrameLoop::finished() {
    if (_quit || eng::Application::quitRequested()) return true;
    if (_options.frames && _frame >= *_options.frames) return true;
    if (_pilot) {
        _pilot->beforeFrame();
        if (_pilot->finished()) return true;
    }
    // A page's commands never end the game; a script's last line does.
    return !kInBrowser && _driver.active() && _driver.finished() && _pending == 0 && !_input.busy() && !_options.frames;
}

// The scene clamps long frames.
float FrameLoop::frameDelta() {
    if (_options.headless) return kHeadlessFrame;
    float dt = kHeadlessFrame;
    double now = _platform.seconds();
    // The first windowed frame has no earlier time to subtract, so it keeps the fixed step.
    if (_lastFrameTime > 0) dt = static_cast<float>(now - _lastFrameTime);
    _lastFrameTime = now;
    _pace.frameStarted(now);
    return dt;
}

} // namespace app

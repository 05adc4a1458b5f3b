#pragma once
#include "Script.h"

#include <memory>
#include <optional>
#include <string>

namespace app {

// Seconds of game time in one headless frame.
inline constexpr float kHeadlessFrame = 1.0f / 60.0f;

// Makes the folders a file is to be written into; false, with the reason,
// when they cannot be made or the path names a folder. Dumps and
// screenshots both go through here.
bool prepareOutputFile(const std::string& path, std::string& error);

// Draws the scene as it stands (no tick) and writes it as a PNG.
bool captureFrame(eng::Scene& scene, const std::string& path);

// Runs script commands between frames: how many frames to tick before the
// next command, and whether to stop. Without a source it does nothing.
class ScriptDriver {
public:
    ScriptDriver(std::unique_ptr<ScriptSource> source, eng::Scene& scene, eng::InputScript& input)
        : _source(std::move(source)), _context{scene, input} {}

    bool active() const { return _source != nullptr; }
    // Executes commands until one asks for frames (returned), the script
    // ends or asks to quit.
    long long advance(bool& quit);
    bool finished() const { return !_source || _ended; }
    // Goes on with `source` once the last one is finished (the web page
    // sends its commands in batches while the game runs).
    void resume(std::unique_ptr<ScriptSource> source) {
        _source = std::move(source);
        _ended = false;
    }
    // A command that could not do its work (a screenshot not written).
    bool failed() const { return _context.failed; }
    // A command refused the state it met (its error line is logged): the
    // script stops there and the program exits 2.
    bool refused() const { return _context.refused; }
    // A streamed line that was bad: the program stops with exit code 2.
    const std::string& badLine() const { return _badLine; }

private:
    std::unique_ptr<ScriptSource> _source;
    ScriptContext _context;
    bool _ended = false;
    std::string _badLine;
    // A command waiting, frame by frame, for queued input to be delivered.
    std::optional<ScriptCommand> _held;
};

} // namespace app

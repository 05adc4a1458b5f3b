/*
 * Runs script commands between frames until one asks for game time, and writes pictures of the
 * scene as it stands. advance() takes the held command or the source's next one, runs its verb and
 * returns the frames to tick before it is called again. Paths go through prepareOutputFile()
 * before a file is written to them.
 */
#include "ScriptDriver.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/InputScript.h"
#include "engine/io/TextExcerpt.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screenshot.h"

#include <filesystem>

namespace app {

bool prepareOutputFile(const std::string& path, std::string& error) {
    const std::filesystem::path file(path);
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec)) {
        error = "it is a folder";
        return false;
    }
    ec.clear(); // a file not there yet is what we expect
    // A bare file name has no parent path: nothing is made and ec stays clear.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    if (ec) error = "cannot make its folder: " + ec.message();
    return !ec;
}

bool captureFrame(eng::Scene& scene, const std::string& path) {
    std::string error;
    if (!prepareOutputFile(path, error)) {
        eng::logError("screenshot: cannot write " + eng::excerpt(path, 200) + ": " + error);
        return false;
    }
    scene.system<eng::RenderSystem>().render();
    if (eng::Screenshot::capture(path, &error)) return true;
    eng::logError(error);
    return false;
}

long long ScriptDriver::advance(bool& quit) {
    while (_source && !_ended) {
        // A held command goes before the source is read, which keeps the order. reset() is needed
        // since moving from an optional leaves it engaged.
        std::optional<ScriptCommand> command = _held ? std::move(_held) : _source->next(_badLine);
        _held.reset();
        if (command && command->verb->afterQueuedInput && _context.input.busy()) {
            _held = std::move(command); // a tap's release comes first
            return 1;
        }
        if (!command) {
            _ended = true;
            if (!_badLine.empty()) quit = true;
            return 0;
        }
        long long frames = command->verb->run(_context, command->args);
        if (_context.quit || _context.refused) {
            quit = true;
            return 0;
        }
        if (frames > 0) return frames;
    }
    return 0;
}

} // namespace app

#include "ScriptDriver.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screenshot.h"

namespace app {

bool captureFrame(eng::Scene& scene, const std::string& path) {
    scene.system<eng::RenderSystem>().render();
    std::string error;
    if (eng::Screenshot::capture(path, &error)) return true;
    eng::logError(error);
    return false;
}

long long ScriptDriver::advance(bool& quit) {
    while (_source && !_ended) {
        std::optional<ScriptCommand> command = _source->next(_badLine);
        if (!command) {
            _ended = true;
            if (!_badLine.empty()) quit = true;
            return 0;
        }
        long long frames = command->verb->run(_context, command->args);
        if (_context.quit) {
            quit = true;
            return 0;
        }
        if (frames > 0) return frames;
    }
    return 0;
}

} // namespace app

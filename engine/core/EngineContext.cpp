#include "engine/core/EngineContext.h"

#include "engine/core/Assert.h"

#include <algorithm>

namespace eng {
namespace {

// Never destroyed: services of the default context may be read by other
// statics' destructors at exit.
EngineContext& processDefault() {
    static auto* context = new EngineContext();
    return *context;
}

} // namespace

EngineContext::EngineContext() = default;

EngineContext::~EngineContext() {
    ENG_ASSERT(_scenes.empty(), "an engine context destroyed while scenes made in it are alive");
    ENG_ASSERT(_current != this, "an engine context destroyed while it is current");
    // One at a time, last made first: a service's destructor may still read
    // an older one (the profile takes its listeners off the event bus).
    while (!_services.empty()) {
        std::unique_ptr<Service> last = std::move(_services.back().holder);
        _byId[_services.back().id] = nullptr;
        _services.pop_back();
        last.reset();
    }
}

EngineContext& EngineContext::makeDefaultCurrent() {
    _current = &processDefault();
    return *_current;
}

EngineContext* EngineContext::makeCurrent(EngineContext* context) {
    EngineContext* previous = &current();
    _current = context ? context : &processDefault();
    return previous;
}

std::size_t EngineContext::nextServiceId() {
    static std::size_t next = 0;
    return next++;
}

void EngineContext::addScene(Scene& scene) {
    _scenes.push_back(&scene);
    _activeScene = &scene;
}

void EngineContext::removeScene(Scene& scene) {
    _scenes.erase(std::remove(_scenes.begin(), _scenes.end(), &scene), _scenes.end());
    if (_activeScene == &scene) _activeScene = _scenes.empty() ? nullptr : _scenes.back();
}

} // namespace eng

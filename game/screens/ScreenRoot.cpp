#include "screens/ScreenRoot.h"

#include "engine/core/EngineContext.h"

#include <algorithm>

namespace cf {
namespace {

// The engine context's screen roots: a context outlives its scenes, so a
// scene torn down (at the program's exit too) still finds the list.
struct LiveScreenRoots {
    std::vector<ScreenRoot*> roots;
};

} // namespace

ScreenRoot::ScreenRoot() : _live(eng::EngineContext::current().service<LiveScreenRoots>().roots) {
    _live.push_back(this);
}

ScreenRoot::~ScreenRoot() { _live.erase(std::remove(_live.begin(), _live.end(), this), _live.end()); }

const std::vector<ScreenRoot*>& ScreenRoot::all() {
    return eng::EngineContext::current().service<LiveScreenRoots>().roots;
}

} // namespace cf

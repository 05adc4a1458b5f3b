#pragma once
#include <functional>
#include <string>

namespace eng {

// What runs on the graphics context a platform makes: the render backend,
// handed in from above (GlBackend::hooks()) so that the platform knows no
// renderer and the renderer no platform; it lives in core for both to
// read, as Screen does. `open` runs once the context is current (again
// after a lost context comes back) and says why it cannot draw; `close`
// runs while the context still exists, before it goes (or once it is
// lost). `finish` returns once everything drawn so far is done (a software
// driver may still be drawing frames already presented). Empty hooks:
// nothing is drawn.
struct GraphicsHooks {
    std::function<bool(std::string& error)> open;
    std::function<void()> close;
    std::function<void()> finish;
};

} // namespace eng

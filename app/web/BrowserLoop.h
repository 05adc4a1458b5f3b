#pragma once
#include "Script.h"

#include <functional>
#include <memory>

namespace app {

#ifdef __EMSCRIPTEN__
inline constexpr bool kInBrowser = true;

// The browser owns the frame loop: it calls back once per display refresh.
// Hands `frame` to it (false from `frame` stops the loop); never returns, and
// main's locals stay alive because main is never left.
[[noreturn]] void runInBrowser(std::function<bool()> frame);

// The script lines the page sent since the last call (cf_command from
// JavaScript), or null. The page drives the game with the same verbs as a
// test script: `dump PATH`, then reading PATH from the in-memory file system,
// is how it sees the game's state.
std::unique_ptr<ScriptSource> takePageScript();
#else
// The desktop runs its own loop; there is no page.
inline constexpr bool kInBrowser = false;
inline void runInBrowser(std::function<bool()>) {}
inline std::unique_ptr<ScriptSource> takePageScript() { return nullptr; }
#endif

} // namespace app

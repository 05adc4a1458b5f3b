#pragma once

namespace cf {

// A debug build honours the run controller's debug override fields; a
// release build compiles them in but never reads them. Fixed when the
// program is linked, not when the game is compiled: the game library is
// built once, and the debug program (cinderfallow-debug) links its own
// definition of the flag in place of the library's.
extern const bool kDebugBuild;

} // namespace cf

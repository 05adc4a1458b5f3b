#pragma once

namespace cf {

// A debug build honours the run controller's override fields; a release
// build compiles them in but never reads them.
#ifdef CF_DEBUG_BUILD
inline constexpr bool kDebugBuild = true;
#else
inline constexpr bool kDebugBuild = false;
#endif

} // namespace cf

#include "core/BuildFlags.h"

namespace cf {

// The definition the game library carries; the debug program compiles this
// file again with CF_DEBUG_BUILD and links that object first.
#ifdef CF_DEBUG_BUILD
extern const bool kDebugBuild = true;
#else
extern const bool kDebugBuild = false;
#endif

} // namespace cf

#pragma once
#include <cstdint>

namespace cf {

// Where the treasure box screen is: falling in, landed (waiting for the open
// tap), opening, awards shown (waiting for the close tap).
enum class BoxUIStatus : int32_t { BoxDrop = 0, BoxDropEnd = 1, BoxOpen = 2, BoxOpenEnd = 3 };

} // namespace cf

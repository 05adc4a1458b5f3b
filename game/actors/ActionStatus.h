/*
 * Gives four actor states fixed 32-bit values, from Non at zero.
 */
#pragma once
#include <cstdint>

namespace cf {

enum class ActionStatus : int32_t { Non = 0, Idle = 1, Move = 2, Attack = 3 };

} // namespace cf

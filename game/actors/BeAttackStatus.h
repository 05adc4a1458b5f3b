#pragma once
#include <cstdint>

namespace cf {

// The phases of a hit flash.
enum class BeAttackStatus : int32_t {
    Non = 0,            // no flash has run yet
    BeAttack1 = 1,      // rising towards full white
    BeAttack2 = 2,      // falling back to none
    BeAttackFinish = 3, // over
};

} // namespace cf

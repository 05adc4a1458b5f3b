#pragma once
#include <cstdint>

namespace cf {

// Reserved for the per-object bus; nothing raises these values yet.
enum class EntityEvent : int32_t {
    SubHp = 0,
    AddHp = 1,
    Die = 2,
    Resurrect = 3,
};

} // namespace cf

#pragma once

#include "content/FireManagerType.h"

#include <cstdint>

namespace cf {

// The run controller's debug overrides that shape a new run; 0 (or Non)
// means no override. A release build never reads the run controller's
// fields, so fromRunController() is all zeros there. Tests build the values
// directly to exercise what a debug build does with them.
struct RunOverrides {
    int32_t level = 0;                                    // starting hero level
    int32_t hp = 0;                                       // starting health
    int32_t hpMax = 0;                                    // base maximum health
    FireManagerType defaultWeapon = FireManagerType::Non; // instead of the hero's own
    int32_t defaultWeaponLevel = 0;                       // starting level of that weapon
    int32_t boxAmount = 0;                                // awards in every treasure box

    // The overrides of the live run controller in a debug build; none in a
    // release build or when no run controller exists.
    static RunOverrides fromRunController();
};

} // namespace cf

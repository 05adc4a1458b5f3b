#pragma once
#include "actors/Monster.h"

namespace cf {

// Sweeps in the direction of the hero at the moment it first walked, never
// turning, and is cleared away without a death (no gem, no kill) after
// 30 s for a Monster19 and 60 s for any other kind. Deals damage at first
// contact only.
class EmbraceMonster : public Monster {
protected:
    void walk(float dt) override;
};

} // namespace cf

#pragma once
#include "actors/Monster.h"

namespace cf {

// Sweeps across the screen in the direction of the hero at the moment it
// first walked and is cleared away without a death once it has been on
// screen and left it again. Deals damage at first contact only.
class LinearMoveOutScreenFadeOutMonster : public Monster {
protected:
    void walk(float dt) override;
};

} // namespace cf

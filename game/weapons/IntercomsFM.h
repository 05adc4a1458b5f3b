#pragma once
#include "weapons/FireManager.h"

namespace cf {

class Monster;

// The intercoms: `amount` objects dropped from above the screen. Each is
// aimed, by an even draw, at a random monster well inside the screen
// (each at most once per volley) or else at the nearest firepit on screen;
// with neither nothing drops. Active 0.5 s per volley.
class IntercomsFM : public FireManager {
public:
    void fireToNearest() override;

private:
    void fire(eng::Vec3 target, bool attackPose);
};

} // namespace cf

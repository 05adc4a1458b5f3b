#pragma once
#include "actors/BeAttackStatus.h"

namespace cf {

// One frame of a hit flash: rising to 1, then falling to 0, at `speed` per
// second. Returns whether the flash is running (the value is to be written
// to "_FillPhase"); in the other states nothing is written.
inline bool advanceHitFlash(BeAttackStatus& status, float& value, float speed, float dt) {
    if (status == BeAttackStatus::BeAttack1) {
        value += dt * speed;
        if (value >= 1.0f) {
            value = 1.0f;
            status = BeAttackStatus::BeAttack2;
        }
        return true;
    }
    if (status == BeAttackStatus::BeAttack2) {
        value -= dt * speed;
        if (value <= 0.0f) {
            value = 0.0f;
            status = BeAttackStatus::BeAttackFinish;
        }
        return true;
    }
    return false;
}

} // namespace cf

#pragma once

#include "content/MonsterId.h"

#include <cstdint>

namespace cf {

// One row of the monster table, fields in the order the table is written.
// Every monster of a kind reads the same row.
struct MonsterInfo {
    MonsterId id;
    // Max health; multiplied by the hero's level when realHpForPlayerHp is set.
    int32_t hp;
    // Walking speed in hundredths: the monster walks moveSpeed / 100 * 0.5
    // world units per second before modifiers (70 gives 0.35).
    float moveSpeed;
    // Health taken from the hero at first contact and every 0.5 s after.
    int32_t damageAmount;
    // Experience carried by the gem the monster leaves.
    int32_t expAmount;
    // Knockback factor: 1 full, 0 immune, negative pulls towards the attacker.
    float repelPercent;
    bool realHpForPlayerHp;
    // When off screen the monster may be moved back in front of the hero.
    bool outScreenResetPos;
    // A boss leaves a treasure box when it dies.
    bool isBoss;
};

} // namespace cf

#pragma once

#include "content/MonsterId.h"

#include <cstdint>

namespace cf {

// One spawn entry of a minute of the spawn schedule. The design fields are
// fixed; time, createdBoss and waitCreate are the wave scheduler's counters,
// kept on the shared entry and reset whenever its minute is taken up. They
// are mutable because they are the only run-time state of a const table.
struct GenMonsterInfo {
    // The counters start as after reset(): time = cd, so a regular entry's
    // first spawn is due at once (a boss entry, cd 0, too).
    GenMonsterInfo(MonsterId id, float cd, float duration, int32_t amount, bool isBoss, bool circleGen);

    // createdBoss false, waitCreate 0, time = cd.
    void reset() const;

    MonsterId id;   // the kind to spawn
    float cd;       // seconds between spawns of a regular entry; 0 for a boss
    float duration; // handed to the spawn point; 0 in every entry
    int32_t amount; // monsters per spawn
    // A boss entry spawns once, at once, instead of on an interval.
    bool isBoss;
    // Seconds accumulated towards the next spawn; a spawn is due at time >= cd.
    mutable float time;
    mutable bool createdBoss;
    // Spawns held back because the monster cap was reached.
    mutable int32_t waitCreate;
    // Spawn the group as a ring around the hero.
    bool circleGen;
};

} // namespace cf

/*
 * Ages a sweeping monster only on frames when sweep() lets it act, so a paused run does not bring
 * its removal closer.
 */
#include "actors/EmbraceMonster.h"

#include "actors/HpManager.h"

namespace cf {

void EmbraceMonster::walk(float dt) {
    if (!sweep()) return;
    survivalTime += dt;
    const float lifetime = id == MonsterId::Monster19 ? 30.0f : 60.0f;
    if (survivalTime >= lifetime && hpManager) hpManager->forceDestroy();
}

} // namespace cf

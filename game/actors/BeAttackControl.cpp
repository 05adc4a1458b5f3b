/*
 * Steps the flash once a frame through advanceHitFlash and passes the value on to the body only
 * while a flash runs.
 */
#include "actors/BeAttackControl.h"

#include "actors/BodyRenderer.h"
#include "actors/HitFlash.h"
#include "engine/core/GameObject.h"

namespace cf {

void BeAttackControl::awake() {
    if (!meshRenderer) meshRenderer = gameObject().getComponent<BodyRenderer>();
}

void BeAttackControl::update(float dt) {
    if (advanceHitFlash(status, fillPhaseValue, speed, dt)) {
        if (meshRenderer) meshRenderer->setFloat("_FillPhase", fillPhaseValue);
    }
}

void BeAttackControl::resume() {
    status = BeAttackStatus::BeAttackFinish;
    fillPhaseValue = 0.0f;
    // Written here because update writes nothing in the finished state.
    if (meshRenderer) meshRenderer->setFloat("_FillPhase", 0.0f);
}

} // namespace cf

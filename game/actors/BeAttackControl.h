#pragma once
#include "actors/BeAttackStatus.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace cf {

class BodyRenderer;

// The white hit flash of a monster body: "_FillPhase" rises to 1 and falls
// back to 0 at `speed` per second (0.2 s in all); a hit during a flash rises
// again from where it is. Written per renderer, never to a shared material.
class BeAttackControl : public eng::Component {
public:
    BodyRenderer* meshRenderer = nullptr; // editor-set
    float fillPhaseValue = 0.0f;
    BeAttackStatus status = BeAttackStatus::Non;
    float speed = 10.0f;

    void awake() override;
    void update(float dt) override;

    void startBeAttack() { status = BeAttackStatus::BeAttack1; }
    void stopBeAttack() { status = BeAttackStatus::BeAttackFinish; }
    void resume();
};

} // namespace cf

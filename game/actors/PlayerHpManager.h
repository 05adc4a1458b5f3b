#pragma once
#include "actors/BeAttackStatus.h"
#include "actors/HpManager.h"
#include "core/Subscriptions.h"
#include "engine/core/Ref.h"

namespace eng {}

namespace cf {

class BodyRenderer;

// The hero's health bar and hit flash. The hero's health itself lives in
// the run state: the bar follows UpdatePlayerHp (and is redrawn when items
// or levels change the maximum), the flash follows PlayerSubHp.
class PlayerHpManager : public HpManager {
public:
    BodyRenderer* meshRenderer = nullptr; // editor-set: the hero's body
    float fillPhaseValue = 0.0f;
    BeAttackStatus status = BeAttackStatus::Non;
    float speed = 10.0f;

    void start() override;
    void update(float dt) override;

    void showSubEffect(const Payload&) { startBeAttack(); }
    void startBeAttack() { setStatus(BeAttackStatus::BeAttack1); }
    void forceUpdateBar(const Payload&);

private:
    void setStatus(BeAttackStatus v) { status = v; }
    void setFillPhase(float v);
    Subscriptions _subscriptions;
};

} // namespace cf

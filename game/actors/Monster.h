#pragma once
#include "actors/MovingObject.h"
#include "content/MonsterId.h"
#include "content/MonsterInfo.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"

#include <string>
#include <string_view>

namespace eng {
class SkeletonAnimation;
}

namespace cf {

class BeAttackControl;
class BodyRenderer;
class DissolveControl;
class HpManager;

// A monster of one kind: walks straight at the hero every frame, turns its
// skeleton left or right, hurts the hero at first contact and every 0.5 s
// while the contact lasts, plays a short "aida" hit effect when struck, and
// as a boss leaves a treasure box when it dies. Pooled by the registry:
// resume() makes a body from the pool as good as new.
class Monster : public MovingObject {
public:
    // Editor-set parts of the body.
    eng::Ref<eng::SkeletonAnimation> anim;
    eng::Ref<eng::SkeletonAnimation> aidaAnim; // the hit effect, hidden when idle
    BodyRenderer* meshRenderer = nullptr;
    DissolveControl* dissolveControl = nullptr;
    BeAttackControl* beAttackControl = nullptr;
    HpManager* hpManager = nullptr;
    eng::Ref<eng::GameObject> shadow;
    eng::Ref<eng::GameObject> DamageOriginPosTran;
    MonsterId id = MonsterId::Non;

    float animTimeScale = 1.0f;
    float randomMoveTime = 0.0f;
    // "left", "right", or empty (not set: the next turn replays the walk).
    std::string faceDir = "left";
    eng::Vec2 randomMoveDir;
    bool hasEnemy = false; // the hero is touching it
    float damageDuration = 0.5f;
    float damageTime = 0.0f;
    // The fixed direction of the sweeping kinds.
    eng::Vec2 alwaysMoveDir;
    bool moveDirInitialised = false;
    std::string LinearMonsterMoveState = "firstOutScreen";
    float survivalTime = 0.0f;
    bool inBeAttacking = false;

    Monster();

    // The kind's row of the monster table, looked up on first use.
    const MonsterInfo* info() const;

    void awake() override;
    void update(float dt) override;
    void onTriggerEnter(eng::Collider2D& other) override;
    void onTriggerExit(eng::Collider2D& other) override;

    // Health and speed from the table (health times the hero's level for
    // kinds flagged realHpForPlayerHp).
    void initData();
    // Ready for (re)use: table values, direction and state cleared, active,
    // physics on, health whole, flash, dissolve and hit effect reset,
    // shadow shown, animation running.
    void resume();
    void updateFace(eng::Vec2 dir);
    void showShadow();
    void hideShadow();
    void playBeAttackedAnim();
    void pauseAnim();
    void resumeAnim();
    // The treasure box a boss leaves, at its position.
    void createBox();
    void forceRandomMove();
    // The living-body sorting layer (a body from the pool was last drawn
    // among the dead).
    void restoreSorting();

protected:
    void onStart() override;
    void onCantMove(Wall&) override {}
    float repelFactor() const override;
    // The frame's step; the sweeping kinds replace it.
    virtual void walk(float dt);
    // Whether a monster may act this frame: run on, a hero, alive.
    bool mayAct() const;
    // The sweeping kinds: pick the direction towards the hero once, then
    // step along it. True when the step happened (the hero is alive).
    bool sweep();
    void sustainDamageEnemy();

private:
    void playRight();
    void playLeft();
    // `side` as a view: its length known here, not measured each frame.
    void playWalk(std::string_view side, const char* clip);
    void resetAida();
    void randomMoveStep(float dt);

    mutable const MonsterInfo* _info = nullptr;
};

} // namespace cf

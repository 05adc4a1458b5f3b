#pragma once
#include "core/Payload.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"

#include <cstdint>

namespace cf {

class Monster;

// A monster's health: takes the weapons' damage (hit effect, flash,
// knockback, floating number) and runs the death: the body dissolves, a gem
// drops (or the experience waits for the next gem while the gem cap holds),
// the kill is counted and announced, a boss leaves a treasure box, and a
// second later the body goes back to the registry's pool. A dead monster
// ignores every further hit, so it is killed, counted and dropped once.
// Also the base of the hero's health bar (PlayerHpManager).
class HpManager : public eng::Component {
public:
    // Editor-set: the bar's fill object (may be absent) and the owning
    // monster (absent on the hero).
    eng::Ref<eng::GameObject> barTran;
    Monster* m = nullptr;
    bool dead = false;

    int32_t hp() const { return _hp; }
    int32_t hpMax() const { return _hpMax; }
    // Plain writes, no bar update.
    void setHpValue(int32_t v) { _hp = v; }
    void setHpMax(int32_t v) { _hpMax = v; }

    int32_t getHp() const { return _hp; }
    void setHp(int32_t v);
    // Never above hpMax.
    void addHp(int32_t v);
    // v points of damage; repelDir is the knockback (zero: away from the
    // hero) when canRepel.
    void subHp(int32_t v, bool canRepel, eng::Vec2 repelDir);
    void die(bool canRepel);
    // Off the field at once: no drop, no kill.
    void forceDestroy();
    // Whole again for a body taken from the pool.
    void resume();
    bool isDead() const { return dead; }
    void reset() {}
    // Moves the bar to the fraction the payload carries; nothing without one.
    void updateBar(const Payload& v);

    void fixedUpdate(float dt) override;

protected:
    int32_t _hp = 0;
    int32_t _hpMax = 0;

private:
    void createExpEntity();
    void dissolve();
    void destroySelf();
    void clearMonsterAway();
    void beAttack();
};

} // namespace cf

#pragma once
#include "actors/MovingObject.h"
#include "content/HeroId.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "run/HeroVitals.h"
#include "run/PlayerInfo.h"

#include <cstdint>

namespace cf {

class PlayerAnimationManager;
class PlayerHpManager;

// The hero's body for one run: owns the run state (PlayerInfo), walks under
// the joystick, regenerates health (at most one point a second) and shows
// healing numbers. Weapons, monsters, gems and the map find it through
// instance().
class Player : public MovingObject, public HeroVitals {
public:
    static Player* instance() { return _instance.get(); }

    // Editor-set: where bullets start, where floating numbers appear, the
    // animation manager weapons call playAttack on.
    eng::Ref<eng::GameObject> firePointTran;
    eng::Ref<eng::GameObject> DamageOriginPosTran;
    // What the hero draws around its feet (body, shadow, health bar), world
    // units: the camera keeps it clear of the run's display.
    eng::Rect drawnBox{-0.5f, -0.3f, 1.0f, 1.6f};
    PlayerAnimationManager* playerAnimationManager = nullptr;
    PlayerHpManager* hpManager = nullptr;

    // Seconds accumulated towards the next regeneration tick; seconds per
    // tick; health regenerated and not paid out yet.
    float recoverTime = 0.0f;
    float recoverDuration = 1.0f;
    float recoverHp = 0.0f;

    Player();

    HeroId id() const { return _id; }
    PlayerInfo& playerInfo() { return _playerInfo; }
    const PlayerInfo& playerInfo() const { return _playerInfo; }
    PlayerAnimationManager* getAnimManager() const { return animManager; }

    void update(float dt) override;
    void onDestroy() override;

    // HeroVitals.
    bool isDead() const override;
    void showAddHpNumber(int32_t amount) override;

protected:
    void onStart() override;
    void onCantMove(Wall&) override {}

private:
    void init();

    static inline eng::Ref<Player> _instance;
    PlayerAnimationManager* animManager = nullptr;
    HeroId _id = HeroId::Non;
    PlayerInfo _playerInfo;
};

} // namespace cf

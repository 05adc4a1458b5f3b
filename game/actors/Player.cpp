/*
 * Ties the hero's body to its run state. Start-up publishes the instance, finds the animation and
 * health components and initialises PlayerInfo with GameManager's map and hero. From then on each
 * frame only accumulates regeneration, which leaves as PlayerAddHp events instead of changing
 * health here.
 */
#include "actors/Player.h"

#include "actors/DamageText.h"
#include "actors/PlayerAnimationManager.h"
#include "actors/PlayerHpManager.h"
#include "content/HeroConfig.h"
#include "core/EventManager.h"
#include "core/GameManager.h"
#include "engine/core/Log.h"

namespace cf {

Player::Player() {
    recoverDuration = 1.0f;
    moveSpeed = 0.1f;
    setMoveSpeedMu(5.0f);
}

void Player::onStart() {
    _instance = this;
    animManager = gameObject().getComponentInChildren<PlayerAnimationManager>(true);
    if (!playerAnimationManager) playerAnimationManager = animManager;
    if (!hpManager) hpManager = gameObject().getComponentInChildren<PlayerHpManager>(true);
    GameManager* gm = GameManager::instance();
    // Without a GameManager the run still starts, on Grassland with Hero1.
    const MapId map = gm ? gm->mapId : MapId::Grassland;
    const HeroId hero = gm ? gm->heroId : HeroId::Hero1;
    _playerInfo.setHeroVitals(this);
    _playerInfo.init(map, hero);
    if (gm) gm->setCameraFollow(&gameObject(), drawnBox);
    init();
}

void Player::init() {
    GameManager* gm = GameManager::instance();
    _id = gm ? gm->heroId : HeroId::Hero1;
    // The row's moveSpeed is the walking speed; the probe length, also called moveSpeed, stays
    // 0.1. Without a row the constructor's 5.0 remains.
    if (const HeroInfo* row = HeroConfig::getHeroInfoById(_id)) setMoveSpeedMu(row->moveSpeed);
}

void Player::update(float dt) {
    const GameManager* gm = GameManager::instance();
    if ((gm && gm->pause) || !_playerInfo.isInitialised()) return;
    const float recoverAmount = _playerInfo.propertyManager().recoverAmount();
    if (recoverAmount == 0.0f) return;
    recoverTime += dt;
    if (recoverTime >= recoverDuration) {
        // Subtracting keeps the overshoot, so ticks don't drift with the frame rate. With
        // recoverAmount 0.3 the fourth tick reaches 1.2, pays one point and keeps 0.2.
        recoverTime -= recoverDuration;
        recoverHp += recoverAmount;
        // At most one point per tick: a stat above 1 only piles up here.
        if (recoverHp >= 1.0f) {
            recoverHp -= 1.0f;
            ENG_LOG_DEBUG("Player: 恢复");
            EventManager::instance().triggerEvent(GameEvent::PlayerAddHp, int32_t{1});
        }
    }
}

void Player::onDestroy() {
    // Cleared only if it still points here, so a hero that has started since stays published.
    if (_instance.get() == this) _instance = nullptr;
    _playerInfo.removeEvent();
    _playerInfo.setHeroVitals(nullptr);
    MovingObject::onDestroy();
}

bool Player::isDead() const { return hpManager ? hpManager->isDead() : _playerInfo.isDead(); }

void Player::showAddHpNumber(int32_t amount) {
    eng::Vec3 at = DamageOriginPosTran ? DamageOriginPosTran->transform().position() : transform().position();
    DamageText::create(at, amount, false);
}

} // namespace cf

/*
 * Draws the hero's health as a bar and a hit flash, both driven by events. An UpdatePlayerHp event
 * moves the bar directly, while item and level events recompute it from PlayerInfo. PlayerSubHp
 * only sets the flash status, which update then advances frame by frame.
 */
#include "actors/PlayerHpManager.h"

#include "actors/BodyRenderer.h"
#include "actors/HitFlash.h"
#include "actors/Player.h"
#include "core/EventManager.h"
#include "engine/core/GameObject.h"

namespace cf {

void PlayerHpManager::start() {
    if (!meshRenderer) meshRenderer = gameObject().getComponentInParent<BodyRenderer>();
    _hp = _hpMax;
    _subscriptions.add<&PlayerHpManager::updateBar>(GameEvent::UpdatePlayerHp, this);
    _subscriptions.add<&PlayerHpManager::showSubEffect>(GameEvent::PlayerSubHp, this);
    _subscriptions.add<&PlayerHpManager::forceUpdateBar>(GameEvent::AddWeaponItem, this);
    _subscriptions.add<&PlayerHpManager::forceUpdateBar>(GameEvent::UpdatePlayerLevel, this);
    // Draws the bar once now, since no event may have come yet; without an initialised hero it
    // does nothing.
    forceUpdateBar({});
}

void PlayerHpManager::forceUpdateBar(const Payload&) {
    Player* hero = Player::instance();
    if (!hero || !hero->playerInfo().isInitialised()) return;
    const PlayerInfo& info = hero->playerInfo();
    const int32_t max = info.maxHp();
    // The casts keep the fraction: 30 of 120 gives 0.25, where integer division would give 0. A
    // maximum of 0 draws an empty bar.
    updateBar(max > 0 ? static_cast<float>(info.hp()) / static_cast<float>(max) : 0.0f);
}

void PlayerHpManager::update(float dt) {
    if (advanceHitFlash(status, fillPhaseValue, speed, dt)) setFillPhase(fillPhaseValue);
}

void PlayerHpManager::setFillPhase(float v) {
    if (meshRenderer) meshRenderer->setFloat("_FillPhase", v);
}

} // namespace cf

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
    EventManager& bus = EventManager::instance();
    bus.addListener(GameEvent::UpdatePlayerHp, Listener::of<&PlayerHpManager::updateBar>(this));
    bus.addListener(GameEvent::PlayerSubHp, Listener::of<&PlayerHpManager::showSubEffect>(this));
    bus.addListener(GameEvent::AddWeaponItem, Listener::of<&PlayerHpManager::forceUpdateBar>(this));
    bus.addListener(GameEvent::UpdatePlayerLevel, Listener::of<&PlayerHpManager::forceUpdateBar>(this));
    _listening = true;
    forceUpdateBar({});
}

void PlayerHpManager::onDestroy() {
    if (!_listening || !EventManager::exists()) return;
    EventManager& bus = EventManager::instance();
    bus.removeListener(GameEvent::UpdatePlayerHp, Listener::of<&PlayerHpManager::updateBar>(this));
    bus.removeListener(GameEvent::PlayerSubHp, Listener::of<&PlayerHpManager::showSubEffect>(this));
    bus.removeListener(GameEvent::AddWeaponItem, Listener::of<&PlayerHpManager::forceUpdateBar>(this));
    bus.removeListener(GameEvent::UpdatePlayerLevel, Listener::of<&PlayerHpManager::forceUpdateBar>(this));
    _listening = false;
}

void PlayerHpManager::forceUpdateBar(const Payload&) {
    Player* hero = Player::instance();
    if (!hero || !hero->playerInfo().isInitialised()) return;
    const PlayerInfo& info = hero->playerInfo();
    const int32_t max = info.maxHp();
    updateBar(max > 0 ? static_cast<float>(info.hp()) / static_cast<float>(max) : 0.0f);
}

void PlayerHpManager::update(float dt) {
    if (advanceHitFlash(status, fillPhaseValue, speed, dt)) setFillPhase(fillPhaseValue);
}

void PlayerHpManager::setFillPhase(float v) {
    if (meshRenderer) meshRenderer->setFloat("_FillPhase", v);
}

} // namespace cf

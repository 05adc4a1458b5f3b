/*
 * Shows the hero's health as a bar and flashes the body when the hero is hurt, both driven by
 * events. start() hooks the handlers and draws the bar once; update() then advances the flash and
 * passes its strength to the body's renderer. onDestroy() must take off the same four handlers,
 * since they are bound to this object.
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
    EventManager& bus = EventManager::Instance();
    bus.Register(GameEvent::UpdatePlayerHp, Listener::of<&PlayerHpManager::updateBar>(this));
    bus.Register(GameEvent::PlayerSubHp, Listener::of<&PlayerHpManager::showSubEffect>(this));
    bus.Register(GameEvent::AddWeaponItem, Listener::of<&PlayerHpManager::forceUpdataBar>(this));
    bus.Register(GameEvent::UpdatePlayerLevel, Listener::of<&PlayerHpManager::forceUpdataBar>(this));
    _listening = true;
    forceUpdataBar({});
}

void PlayerHpManager::onDestroy() {
    // Only a start() that ran has handlers to remove, and the event manager may be gone before
    // this object at shutdown.
    if (!_listening || !EventManager::exists()) return;
    EventManager& bus = EventManager::Instance();
    bus.RemoveListering(GameEvent::UpdatePlayerHp, Listener::of<&PlayerHpManager::updateBar>(this));
    bus.RemoveListering(GameEvent::PlayerSubHp, Listener::of<&PlayerHpManager::showSubEffect>(this));
    bus.RemoveListering(GameEvent::AddWeaponItem, Listener::of<&PlayerHpManager::forceUpdataBar>(this));
    bus.RemoveListering(GameEvent::UpdatePlayerLevel, Listener::of<&PlayerHpManager::forceUpdataBar>(this));
    _listening = false;
}

void PlayerHpManager::forceUpdataBar(const Payload&) {
    Player* hero = Player::Instance();
    if (!hero || !hero->playerInfo().isInitialised()) return;
    const PlayerInfo& info = hero->playerInfo();
    const int32_t max = info.maxHp();
    // The casts avoid integer division: 45 of 60 gives 0.75, not 0. A maximum of 0 passes 0
    // instead of dividing by it.
    updateBar(max > 0 ? static_cast<float>(info.hp()) / static_cast<float>(max) : 0.0f);
}

void PlayerHpManager::update(float dt) {
    if (advanceHitFlash(status, fillPhaseValue, speed, dt)) setFillPhase(fillPhaseValue);
}

void PlayerHpManager::setFillPhase(float v) {
    if (meshRenderer) meshRenderer->setFloat("_FillPhase", v);
}

} // namespace cf

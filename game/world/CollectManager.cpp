/*
 * Collects what the hero's pick-up area touches and keeps that area's size in step with the hero's
 * pick-range bonus, which is read again on AddWeaponItem.
 */
#include "world/CollectManager.h"

#include "actors/Player.h"
#include "actors/Tags.h"
#include "core/EventManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "world/ExpEntity.h"
#include "world/MapPickItem.h"

namespace cf {

void CollectManager::start() {
    _subscriptions.add<&CollectManager::updateScale>(GameEvent::AddWeaponItem, this);
    // Applies the current bonus at once instead of waiting for the first event; the handler
    // ignores its payload, so an empty one will do.
    updateScale({});
}

void CollectManager::onTriggerEnter(eng::Collider2D& other) {
    eng::GameObject& object = other.gameObject();
    if (object.compareTag(Tags::PickItem)) {
        ENG_LOG_DEBUG("CollectManager: 拾取道具");
        if (auto* item = object.getComponent<MapPickItem>()) item->use();
    } else if (object.compareTag(Tags::Exp)) {
        if (auto* gem = object.getComponent<ExpEntity>()) gem->pick();
    }
}

void CollectManager::updateScale(const Payload&) {
    Player* hero = Player::instance();
    // Without an initialised hero the previous scale stays.
    if (!hero || !hero->playerInfo().isInitialised()) return;
    // A bonus of 0.25 gives a scale of 1.25 in x and y.
    const float p = hero->playerInfo().propertyManager().pickRangePercentIncrease();
    transform().setLocalScale({1.0f + p, 1.0f + p, 1.0f});
}

} // namespace cf

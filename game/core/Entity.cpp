/*
 * Keeps one listener list per event for a single object and hands deliveries to the shared
 * DeliveryStack.
 */
#include "core/Entity.h"

namespace cf {

void Entity::Register(GameEvent eventKey, const Listener& listener) { _eventDictionary[eventKey].add(listener); }

void Entity::RemoveListering(GameEvent eventKey, const Listener& listener) {
    auto it = _eventDictionary.find(eventKey);
    if (it != _eventDictionary.end()) it->second.remove(listener);
}

void Entity::TriggerEvent(GameEvent eventKey, const Payload& trigger) {
    // Looking up with find, not the index operator, keeps an event without listeners from gaining
    // an empty entry.
    auto it = _eventDictionary.find(eventKey);
    if (it != _eventDictionary.end()) _delivery.deliver(it->second, trigger);
}

void Entity::removeAllListering() { _eventDictionary.clear(); }

void Entity::onDestroy() { removeAllListering(); }

} // namespace cf

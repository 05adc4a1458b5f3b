/*
 * Routes each event to its listener list, with one bus per engine context, and counts
 * registrations and removals on the side.
 */
#include "core/EventManager.h"

#include "engine/core/EngineContext.h"

namespace cf {

EventManager& EventManager::Instance() { return eng::EngineContext::current().service<EventManager>(); }

// Uses findService, so asking does not create the bus as Instance would.
bool EventManager::exists() { return eng::EngineContext::current().findService<EventManager>() != nullptr; }

void EventManager::Register(GameEvent eventKey, const Listener& listener) {
    ++RegisterTimes;
    _eventDictionary[eventKey].add(listener);
}

void EventManager::RemoveListering(GameEvent eventKey, const Listener& listener) {
    auto it = _eventDictionary.find(eventKey);
    if (it == _eventDictionary.end()) return;
    ++RemoveListeringTimes;
    // Refreshed on removal only: three registrations and then one removal give 2.
    reduceTimes = RegisterTimes - RemoveListeringTimes;
    it->second.remove(listener);
}

void EventManager::TriggerEvent(GameEvent eventKey, const Payload& payload) {
    auto it = _eventDictionary.find(eventKey);
    if (it == _eventDictionary.end()) return;
    _delivery.deliver(it->second, payload);
}

} // namespace cf

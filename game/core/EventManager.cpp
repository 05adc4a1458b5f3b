/*
 * Keeps one listener list per event key and hands it to the delivery stack when that event is
 * raised. Asking for instance() creates the bus, while exists() only looks it up.
 */
#include "core/EventManager.h"

#include "engine/core/EngineContext.h"

namespace cf {

EventManager& EventManager::instance() { return eng::EngineContext::current().service<EventManager>(); }

bool EventManager::exists() { return eng::EngineContext::current().findService<EventManager>() != nullptr; }

void EventManager::addListener(GameEvent eventKey, const Listener& listener) {
    _eventDictionary[eventKey].add(listener);
}

void EventManager::removeListener(GameEvent eventKey, const Listener& listener) {
    auto it = _eventDictionary.find(eventKey);
    if (it == _eventDictionary.end()) return;
    it->second.remove(listener);
}

void EventManager::triggerEvent(GameEvent eventKey, const Payload& payload) {
    // Looked up with find rather than operator[], so raising an event without listeners adds no
    // empty entry to the dictionary.
    auto it = _eventDictionary.find(eventKey);
    if (it == _eventDictionary.end()) return;
    _delivery.deliver(it->second, payload);
}

} // namespace cf

#include "core/EventManager.h"

namespace cf {
namespace {
std::unique_ptr<EventManager>& slot() {
    static std::unique_ptr<EventManager> instance;
    return instance;
}
} // namespace

EventManager& EventManager::Instance() {
    if (!slot()) slot() = std::make_unique<EventManager>();
    return *slot();
}

bool EventManager::exists() { return slot() != nullptr; }

void EventManager::resetForTests() { slot().reset(); }

void EventManager::Register(GameEvent eventKey, const Listener& listener) {
    ++RegisterTimes;
    _eventDictionary[eventKey].add(listener);
}

void EventManager::RemoveListering(GameEvent eventKey, const Listener& listener) {
    auto it = _eventDictionary.find(eventKey);
    if (it == _eventDictionary.end()) return;
    ++RemoveListeringTimes;
    reduceTimes = RegisterTimes - RemoveListeringTimes;
    it->second.remove(listener);
}

void EventManager::TriggerEvent(GameEvent eventKey, const Payload& payload) {
    auto it = _eventDictionary.find(eventKey);
    if (it == _eventDictionary.end()) return;
    _delivery.deliver(it->second, payload);
}

} // namespace cf

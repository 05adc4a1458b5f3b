#include "core/Subscriptions.h"

#include "core/EventManager.h"

namespace cf {

void Subscriptions::add(GameEvent eventKey, const Listener& listener) {
    EventManager::instance().addListener(eventKey, listener);
    _held.emplace_back(eventKey, listener);
}

void Subscriptions::clear() {
    if (_held.empty()) return;
    // The bus may be gone first when its context is torn down.
    if (EventManager::exists()) {
        EventManager& bus = EventManager::instance();
        for (const auto& [eventKey, listener] : _held) bus.removeListener(eventKey, listener);
    }
    _held.clear();
}

} // namespace cf

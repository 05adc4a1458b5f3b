#pragma once
#include "core/GameEvent.h"
#include "core/ListenerList.h"
#include "core/Payload.h"

#include <cstdint>
#include <map>
#include <memory>

namespace cf {

// The publish/subscribe bus, one per engine context (made on first use). triggerEvent calls every listener
// of the event at once, in registration order, before it returns.
class EventManager {
public:
    using EventMode = ListenerList;

    static EventManager& instance();
    // Whether the bus has been created yet.
    static bool exists();

    void addListener(GameEvent eventKey, const Listener& listener);
    void removeListener(GameEvent eventKey, const Listener& listener);
    void triggerEvent(GameEvent eventKey, const Payload& payload = {});

    const std::map<GameEvent, EventMode>& eventDictionary() const { return _eventDictionary; }

private:
    std::map<GameEvent, EventMode> _eventDictionary;
    DeliveryStack _delivery;
};

} // namespace cf

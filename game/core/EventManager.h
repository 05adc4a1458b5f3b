#pragma once
#include "core/GameEvent.h"
#include "core/ListenerList.h"
#include "core/Payload.h"

#include <cstdint>
#include <map>
#include <memory>

namespace cf {

// The publish/subscribe bus, one per engine context (made on first use). TriggerEvent calls every listener
// of the event at once, in registration order, before it returns.
class EventManager {
public:
    using EventMode = ListenerList;

    static EventManager& Instance();
    // Whether the bus has been created yet.
    static bool exists();

    void Register(GameEvent eventKey, const Listener& listener);
    void RemoveListering(GameEvent eventKey, const Listener& listener);
    void TriggerEvent(GameEvent eventKey, const Payload& payload = {});

    const std::map<GameEvent, EventMode>& eventDictionary() const { return _eventDictionary; }
    // Diagnostics only; nothing reads them.
    int32_t RegisterTimes = 0;
    int32_t RemoveListeringTimes = 0;
    int32_t reduceTimes = 0;

private:
    std::map<GameEvent, EventMode> _eventDictionary;
    DeliveryStack _delivery;
};

} // namespace cf

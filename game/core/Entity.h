#pragma once
#include "core/GameEvent.h"
#include "core/ListenerList.h"
#include "core/Payload.h"
#include "engine/core/Component.h"

#include <map>

namespace cf {

// A per-object bus of the same shape as EventManager, without counters;
// base of every moving body. Cleared when the object is destroyed.
class Entity : public eng::Component {
public:
    using EventMode = ListenerList;

    void Register(GameEvent eventKey, const Listener& listener);
    void RemoveListering(GameEvent eventKey, const Listener& listener);
    void TriggerEvent(GameEvent eventKey, const Payload& trigger = {});
    void removeAllListering();
    const std::map<GameEvent, EventMode>& eventDictionary() const { return _eventDictionary; }

    void onDestroy() override;

private:
    std::map<GameEvent, EventMode> _eventDictionary;
    DeliveryStack _delivery;
};

} // namespace cf

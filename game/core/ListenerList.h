#pragma once
#include "core/Listener.h"

#include <vector>

namespace cf {

// The listeners of one event: in registration order, duplicates allowed.
class ListenerList {
public:
    void add(const Listener& listener) { _listeners.push_back(listener); }
    // Removes every registration equal to the listener.
    void remove(const Listener& listener);
    // Drops the listeners whose target object has been destroyed.
    void removeDead();
    bool empty() const { return _listeners.empty(); }
    size_t size() const { return _listeners.size(); }
    const std::vector<Listener>& listeners() const { return _listeners; }

private:
    std::vector<Listener> _listeners;
};

// Delivers payloads over a snapshot of a list, so listeners added or removed
// during a delivery count from the next one. Nested deliveries (a listener
// raising another event) each get their own snapshot, reused across frames.
class DeliveryStack {
public:
    // Drops the list's dead listeners first; one that dies during the
    // delivery is skipped when its turn comes and dropped the next time.
    void deliver(ListenerList& list, const Payload& payload);

private:
    std::vector<std::vector<Listener>> _snapshots;
    size_t _depth = 0;
};

} // namespace cf

/*
 * Edits one event's listener list and calls its listeners from a copy, so a callback may add or
 * remove registrations while the loop runs.
 */
#include "core/ListenerList.h"

#include <algorithm>

namespace cf {

void ListenerList::remove(const Listener& listener) {
    _listeners.erase(std::remove(_listeners.begin(), _listeners.end(), listener), _listeners.end());
}

void ListenerList::removeDead() {
    std::erase_if(_listeners, [](const Listener& l) { return !l.targetAlive(); });
}

void DeliveryStack::deliver(ListenerList& list, const Payload& payload) {
    list.removeDead();
    if (_snapshots.size() <= _depth) _snapshots.emplace_back();
    // Index, not reference: a nested delivery may grow _snapshots.
    size_t level = _depth++;
    _snapshots[level].assign(list.listeners().begin(), list.listeners().end());
    for (size_t i = 0; i < _snapshots[level].size(); ++i) {
        const Listener listener = _snapshots[level][i];
        if (listener.targetAlive()) listener(payload);
    }
    // Empties this level but keeps its capacity, so the next delivery at the same depth can reuse
    // the storage.
    _snapshots[level].clear();
    --_depth;
}

} // namespace cf

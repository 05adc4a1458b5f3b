#pragma once
#include "core/GameEvent.h"
#include "core/Listener.h"

#include <utility>
#include <vector>

namespace cf {

// The bus listeners one object holds, ended together: by clear() or when the
// holder is destroyed, so an owner cannot forget to unregister. Owners add
// theirs when they wake (in the order they should hear an event) and keep
// this as a member; nothing needs undoing by hand.
class Subscriptions {
public:
    Subscriptions() = default;
    Subscriptions(const Subscriptions&) = delete;
    Subscriptions& operator=(const Subscriptions&) = delete;
    ~Subscriptions() { clear(); }

    // Registers target's Method for eventKey on the bus.
    template <auto Method, class T>
    void add(GameEvent eventKey, T* target) {
        add(eventKey, Listener::of<Method>(target));
    }
    // Removes every listener added here from the bus (when the bus is still there).
    void clear();
    bool empty() const { return _held.empty(); }

private:
    void add(GameEvent eventKey, const Listener& listener);

    std::vector<std::pair<GameEvent, Listener>> _held;
};

} // namespace cf

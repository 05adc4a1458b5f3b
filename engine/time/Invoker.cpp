#include "engine/time/Invoker.h"

#include "engine/core/Component.h"

#include <algorithm>

namespace eng {

void Invoker::add(Component& owner, std::string_view name, float dueTime, std::function<void()> action) {
    _calls.push_back(Call{Ref<Component>(&owner), std::string(name), dueTime, _sequence++, std::move(action), false});
}

void Invoker::cancel(const Component& owner, std::string_view name) {
    auto match = [&](Call& c) {
        if (c.owner.id() == owner.id() && c.name == name) c.cancelled = true;
    };
    std::for_each(_calls.begin(), _calls.end(), match);
    std::for_each(_due.begin(), _due.end(), match);
}

void Invoker::cancelAll(const Component& owner) {
    auto match = [&](Call& c) {
        if (c.owner.id() == owner.id()) c.cancelled = true;
    };
    std::for_each(_calls.begin(), _calls.end(), match);
    std::for_each(_due.begin(), _due.end(), match);
}

bool Invoker::pending(const Component& owner, std::string_view name) const {
    return std::any_of(_calls.begin(), _calls.end(), [&](const Call& c) {
        return !c.cancelled && c.owner.id() == owner.id() && c.name == name;
    });
}

void Invoker::runDue(float now) {
    auto isDue = [now](const Call& c) { return c.cancelled || !c.owner || c.dueTime <= now; };
    auto firstDue = std::stable_partition(_calls.begin(), _calls.end(), [&](const Call& c) { return !isDue(c); });
    for (auto it = firstDue; it != _calls.end(); ++it)
        if (!it->cancelled && it->owner) _due.push_back(std::move(*it));
    _calls.erase(firstDue, _calls.end());
    std::stable_sort(_due.begin(), _due.end(), [](const Call& a, const Call& b) {
        return a.dueTime != b.dueTime ? a.dueTime < b.dueTime : a.sequence < b.sequence;
    });
    // An action may add or cancel calls; cancels reach _due, adds wait in _calls.
    for (size_t i = 0; i < _due.size(); ++i) {
        if (_due[i].cancelled || !_due[i].owner) continue;
        std::function<void()> action = std::move(_due[i].action);
        action();
    }
    _due.clear();
}

} // namespace eng

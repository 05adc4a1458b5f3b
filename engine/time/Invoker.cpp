#include "engine/time/Invoker.h"

#include "engine/core/Component.h"
#include "engine/time/SceneClock.h"

#include <algorithm>

namespace eng {

void Invoker::add(Component& owner, std::string_view name, float dueTime, std::function<void()> action) {
    _calls.push_back(Call{Ref<Component>(&owner), std::string(name), dueTime, _sequence++, std::move(action), false});
    std::push_heap(_calls.begin(), _calls.end(), fallsDueLater);
    ++owner._pendingInvokes;
}

void Invoker::markCancelled(Call& call, bool waiting) {
    if (call.cancelled) return;
    call.cancelled = true;
    call.action = nullptr; // let go of what it captured now
    if (!waiting) return;
    ++_cancelledWaiting;
    if (Component* owner = call.owner.get()) --owner->_pendingInvokes;
}

void Invoker::cancel(const Component& owner, std::string_view name) {
    // Calls already taken out for this run are cancelled too: an earlier
    // call of the same frame may cancel a later one.
    for (Call& c : _due)
        if (c.owner.id() == owner.id() && c.name == name) markCancelled(c, false);
    if (owner._pendingInvokes == 0) return;
    for (Call& c : _calls)
        if (c.owner.id() == owner.id() && c.name == name) markCancelled(c, true);
}

void Invoker::cancelAll(const Component& owner) {
    for (Call& c : _due)
        if (c.owner.id() == owner.id()) markCancelled(c, false);
    if (owner._pendingInvokes == 0) return;
    for (Call& c : _calls)
        if (c.owner.id() == owner.id()) markCancelled(c, true);
}

bool Invoker::pending(const Component& owner, std::string_view name) const {
    if (owner._pendingInvokes == 0) return false;
    return std::any_of(_calls.begin(), _calls.end(),
                       [&](const Call& c) { return !c.cancelled && c.owner.id() == owner.id() && c.name == name; });
}

void Invoker::sweepCancelled() {
    _calls.erase(std::remove_if(_calls.begin(), _calls.end(), [](const Call& c) { return c.cancelled; }), _calls.end());
    std::make_heap(_calls.begin(), _calls.end(), fallsDueLater);
    _cancelledWaiting = 0;
}

void Invoker::runDue(float now) {
    // A timer restarted every frame leaves a cancelled call each time; sweep
    // them once they are the majority, so the heap stays near the live size.
    if (_cancelledWaiting > 16 && _cancelledWaiting * 2 > _calls.size()) sweepCancelled();
    while (!_calls.empty() && _calls.front().dueTime <= now + SceneClock::kWaitTolerance) {
        std::pop_heap(_calls.begin(), _calls.end(), fallsDueLater);
        Call& call = _calls.back();
        if (call.cancelled) {
            --_cancelledWaiting;
        } else if (Component* owner = call.owner.get()) {
            --owner->_pendingInvokes;
            _due.push_back(std::move(call));
        }
        _calls.pop_back();
    }
    // Taken out in due order. An action may add calls (they wait in the
    // heap for a later run) or cancel them (that reaches _due as well).
    for (size_t i = 0; i < _due.size(); ++i) {
        if (_due[i].cancelled || !_due[i].owner) continue;
        std::function<void()> action = std::move(_due[i].action);
        action();
    }
    _due.clear();
}

} // namespace eng

#include "engine/time/RoutineRunner.h"

#include <algorithm>

namespace eng {

RoutineHandle RoutineRunner::start(Component& owner, Routine routine) {
    RoutineHandle handle = _nextHandle++;
    _entries.push_back(Entry{Ref<Component>(&owner), handle, std::move(routine), false});
    // Runs to its first co_await now, like a call.
    bool outer = _resuming;
    _resuming = true;
    size_t index = _entries.size() - 1;
    _entries[index].routine.resume();
    // The entry may have moved while the routine ran; find it by handle.
    for (auto& e : _entries)
        if (e.handle == handle && e.routine.done()) e.stopped = true;
    _resuming = outer;
    if (!_resuming) sweep();
    return handle;
}

void RoutineRunner::stop(RoutineHandle handle) {
    for (auto& e : _entries)
        if (e.handle == handle) e.stopped = true;
    if (!_resuming) sweep();
}

void RoutineRunner::stopAll(const Component& owner) {
    bool any = false;
    for (auto& e : _entries) {
        if (e.owner.id() == owner.id()) {
            e.stopped = true;
            any = true;
        }
    }
    if (any && !_resuming) sweep();
}

bool RoutineRunner::running(RoutineHandle handle) const {
    return std::any_of(_entries.begin(), _entries.end(),
                       [&](const Entry& e) { return e.handle == handle && !e.stopped; });
}

void RoutineRunner::resumeDue(float now, uint64_t frame) {
    bool outer = _resuming;
    _resuming = true;
    size_t count = _entries.size();
    for (size_t i = 0; i < count; ++i) {
        if (_entries[i].stopped) continue;
        if (!_entries[i].owner) {
            _entries[i].stopped = true;
            continue;
        }
        if (!_entries[i].routine.ready(now, frame)) continue;
        _entries[i].routine.resume();
        if (_entries[i].routine.done()) _entries[i].stopped = true;
    }
    _resuming = outer;
    if (!_resuming) sweep();
}

void RoutineRunner::sweep() {
    _entries.erase(std::remove_if(_entries.begin(), _entries.end(), [](const Entry& e) { return e.stopped; }),
                   _entries.end());
}

} // namespace eng

/*
 * Starts, resumes and stops coroutines kept in one vector. Stopping only marks an entry; sweep
 * erases the marked ones after the outermost start or resumeDue is through with its routines.
 * Handles only grow and erasing keeps the order, so a handle is found by binary search.
 */
#include "engine/time/RoutineRunner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace eng {

RoutineHandle RoutineRunner::start(Component& owner, Routine routine) {
    if (routine.done()) return 0;
    if (!owner.gameObject().activeInHierarchy()) {
        logError("routine not started: '" + owner.gameObject().name() + "' is inactive");
        return 0; // the frame is freed with `routine`, unrun
    }
    // Must come before the first resume: a wait reached there already computes its end from this
    // clock.
    routine.runOn(_clock);
    RoutineHandle handle = _nextHandle++;
    _entries.push_back(Entry{Ref<Component>(&owner), handle, std::move(routine), false});
    ++owner._liveRoutines;
    // Runs to its first co_await now, like a call. Nothing is erased while a
    // routine runs, so the index holds even if the routine starts others.
    bool outer = _resuming;
    _resuming = true;
    size_t index = _entries.size() - 1;
    _entries[index].routine.resume();
    if (_entries[index].routine.done()) markStopped(_entries[index]);
    // Still true when a running routine made this call; sweeping is then left to the outer call.
    _resuming = outer;
    if (!_resuming) sweep();
    return handle;
}

RoutineRunner::Entry* RoutineRunner::findEntry(RoutineHandle handle) {
    auto it = std::lower_bound(_entries.begin(), _entries.end(), handle,
                               [](const Entry& e, RoutineHandle h) { return e.handle < h; });
    // lower_bound stops at the first handle not below the one sought, so equality must be checked:
    // with 3 and 7 stored, 5 lands on 7 and gives null.
    return it != _entries.end() && it->handle == handle ? &*it : nullptr;
}

void RoutineRunner::markStopped(Entry& entry) {
    // Keeps both counts right when a routine is stopped twice, as when it stops itself and then
    // runs to its end.
    if (entry.stopped) return;
    entry.stopped = true;
    ++_stoppedCount;
    if (Component* owner = entry.owner.get()) --owner->_liveRoutines;
}

void RoutineRunner::stop(RoutineHandle handle) {
    if (Entry* entry = findEntry(handle)) markStopped(*entry);
    if (!_resuming) sweep();
}

void RoutineRunner::stopAll(const Component& owner) {
    if (owner._liveRoutines == 0) return;
    for (auto& e : _entries)
        if (!e.stopped && e.owner.id() == owner.id()) markStopped(e);
    if (!_resuming) sweep();
}

bool RoutineRunner::running(RoutineHandle handle) const {
    auto it = std::lower_bound(_entries.begin(), _entries.end(), handle,
                               [](const Entry& e, RoutineHandle h) { return e.handle < h; });
    return it != _entries.end() && it->handle == handle && !it->stopped;
}

void RoutineRunner::resumeDue(float now, uint64_t frame) {
    bool outer = _resuming;
    _resuming = true;
    size_t count = _entries.size();
    for (size_t i = 0; i < count; ++i) {
        if (_entries[i].stopped) continue;
        // The owner was destroyed, so the routine is dropped without running code that may use it.
        if (!_entries[i].owner) {
            markStopped(_entries[i]);
            continue;
        }
        if (!_entries[i].routine.ready(now, frame)) continue;
        // The routine may start others and so reallocate `_entries`; the entry is indexed afresh
        // afterwards, with no reference held across this call.
        _entries[i].routine.resume();
        if (_entries[i].routine.done()) markStopped(_entries[i]);
    }
    _resuming = outer;
    if (!_resuming) sweep();
}

void RoutineRunner::sweep() {
    // Freeing a frame runs its locals' destructors, which may stop further
    // routines; those are swept by the next pass of the loop.
    if (_sweeping) return;
    _sweeping = true;
    while (_stoppedCount > 0) {
        _stoppedCount = 0;
        _entries.erase(std::remove_if(_entries.begin(), _entries.end(), [](const Entry& e) { return e.stopped; }),
                       _entries.end());
    }
    _sweeping = false;
}

} // namespace eng

#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"

#include <vector>

namespace eng {

// The scene's running routines, each owned by a component. Entries stay in
// the order they were started (so by handle); a stopped routine's frame is
// freed once no routine is running, never under a routine that is.
class RoutineRunner {
public:
    // Routines wait on `clock`, the owning scene's.
    explicit RoutineRunner(const SceneClock& clock) : _clock(clock) {}

    // Runs the routine to its first co_await at once. A routine is not
    // started (handle 0, logged) on a component whose object is inactive:
    // deactivation is what stops routines, so it would never be stopped.
    RoutineHandle start(Component& owner, Routine routine);
    void stop(RoutineHandle handle);
    void stopAll(const Component& owner);
    bool running(RoutineHandle handle) const;
    // Resumes every routine whose wait is over; routines started meanwhile
    // wait for the next run.
    void resumeDue(float now, uint64_t frame);
    // Routines not stopped.
    size_t size() const { return _entries.size() - _stoppedCount; }

private:
    struct Entry {
        Ref<Component> owner;
        RoutineHandle handle = 0;
        Routine routine;
        bool stopped = false;
    };
    Entry* findEntry(RoutineHandle handle);
    void markStopped(Entry& entry);
    void sweep();
    const SceneClock& _clock;
    std::vector<Entry> _entries;
    size_t _stoppedCount = 0; // stopped entries whose frames are not freed yet
    RoutineHandle _nextHandle = 1;
    bool _resuming = false;
    bool _sweeping = false;
};

} // namespace eng

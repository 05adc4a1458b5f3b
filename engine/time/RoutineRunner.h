#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"

#include <vector>

namespace eng {

// The scene's running routines, each owned by a component.
class RoutineRunner {
public:
    RoutineHandle start(Component& owner, Routine routine);
    void stop(RoutineHandle handle);
    void stopAll(const Component& owner);
    bool running(RoutineHandle handle) const;
    // Resumes every routine whose wait is over; routines started meanwhile
    // wait for the next run.
    void resumeDue(float now, uint64_t frame);
    size_t size() const { return _entries.size(); }

private:
    struct Entry {
        Ref<Component> owner;
        RoutineHandle handle = 0;
        Routine routine;
        bool stopped = false;
    };
    void sweep();
    std::vector<Entry> _entries;
    RoutineHandle _nextHandle = 1;
    bool _resuming = false;
};

} // namespace eng

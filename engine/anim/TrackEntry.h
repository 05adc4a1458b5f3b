#pragma once
#include "engine/core/Ref.h"

#include <cstdint>
#include <functional>
#include <string>

namespace eng {

class SkeletonAnimation;

// Handle of one animation placed on a track by setAnimation or
// addAnimation. It stays valid while the entry is playing or queued; once
// the entry is replaced, cleared or its component destroyed, every call
// does nothing (and name() is empty).
class TrackEntry {
public:
    TrackEntry() = default;

    bool valid() const;
    const std::string& name() const;
    // Runs each time the entry reaches the end of its clip (every loop of a
    // looping entry), before the component-level onComplete.
    TrackEntry& onComplete(std::function<void()> action);

private:
    friend class SkeletonAnimation; // the only maker of handles: a handle built elsewhere would name no entry
    TrackEntry(SkeletonAnimation& owner, int slot, uint32_t generation)
        : _owner(&owner), _slot(slot), _generation(generation) {}

    Ref<SkeletonAnimation> _owner;
    int _slot = -1;
    uint32_t _generation = 0;
};

} // namespace eng

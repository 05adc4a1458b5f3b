#pragma once
#include "engine/core/Ref.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <utility>

namespace eng {

// A list of listeners a UI control calls (a button's onClick, a toggle's
// onValueChanged). Listeners added with a target Ref are skipped once the
// target is destroyed, so a screen that dies never hears a late click.
//
// Listeners may add or remove listeners while they run: one added then
// first hears the next call, one removed is not called again, even later
// in the same call. Calling allocates nothing (a scroll view calls every
// frame while it moves).
template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;
    using Handle = uint64_t;

    Handle addListener(Listener listener) {
        if (listener) _slots.push_back({++_lastHandle, std::move(listener), true});
        return _lastHandle;
    }
    // Calls `method` on the target while it lives.
    template <class T>
    Handle addListener(T* target, void (T::*method)(Args...)) {
        return addListener([ref = Ref<T>(target), method](Args... args) {
            if (T* live = ref.get()) (live->*method)(args...);
        });
    }
    void removeListener(Handle handle) {
        for (Slot& slot : _slots)
            if (slot.handle == handle) slot.live = false;
        compact();
    }
    void removeAllListeners() {
        for (Slot& slot : _slots) slot.live = false;
        compact();
    }
    size_t listenerCount() const {
        size_t n = 0;
        for (const Slot& slot : _slots) n += slot.live ? 1 : 0;
        return n;
    }

    void invoke(Args... args) {
        // A deque keeps each slot in place while listeners add more, and
        // removed slots (a listener may remove itself) are only dropped
        // once no call is running.
        size_t count = _slots.size();
        ++_depth;
        for (size_t i = 0; i < count; ++i)
            if (_slots[i].live) _slots[i].listener(args...);
        --_depth;
        compact();
    }

private:
    struct Slot {
        Handle handle;
        Listener listener;
        bool live;
    };
    void compact() {
        if (_depth > 0) return;
        std::erase_if(_slots, [](const Slot& s) { return !s.live; });
    }

    std::deque<Slot> _slots;
    Handle _lastHandle = 0;
    int _depth = 0;
};

} // namespace eng
